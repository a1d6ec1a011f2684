// Text made fit for an XML document, so that any XML tool reads the titles and authors we write.
#pragma once

#include <string>

// The text with every byte that does not begin a UTF-8 character XML 1.0 allows (a control
// character other than tab and line ends, a surrogate, U+FFFE or U+FFFF, a malformed or overlong
// sequence) replaced by U+FFFD, the replacement character; allowed characters are kept as they
// are.
std::string xmlDocumentText(const std::string& text);
