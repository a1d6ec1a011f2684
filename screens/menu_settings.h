// The menu's two fixed settings, kept in one place.
#pragma once

// The product's home page, opened by "Home Page"; a constant, never built from input.
inline constexpr char homePageUrl[] = "https://grilo.games/";

// The one line of credits at the bottom of every menu page.
inline constexpr char creditText[] = "The Grilo - picture puzzles made by our team";
