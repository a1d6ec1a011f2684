# The two commands: `make run` starts the game, `make test` runs every test.
JOBS ?= $(shell nproc)
RELEASE := build/release
# `make run`'s build: the game alone, without the tests and benchmarks or what they need.
GAME := build/game
SANITIZE := build/sanitize
TSAN := build/tsan
WINDOWS := build/windows
FUZZ := build/fuzz
# Seconds each harness runs in `make fuzz` (all of them at once); `make test` gives each 20.
SECONDS ?= 60

.PHONY: run test deps game-deps checks game release sanitize tsan windows fuzzers fuzz package

deps:
	@scripts/install-deps all

game-deps:
	@scripts/install-deps game

# The game's program and its data (its background picture, which grilo's build draws, and its
# puzzles): not the tool, the tests or the benchmarks.
game: game-deps
	cmake -S . -B $(GAME) -DCMAKE_BUILD_TYPE=Release -DGRILO_TESTS=OFF
	cmake --build $(GAME) -j $(JOBS) --target grilo grilo_puzzles

release: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE) -j $(JOBS)

# The .deb of the release build (CPack), in build/release: grilo_VERSION_ARCH.deb.
package: release
	cmake --build $(RELEASE) --target package

sanitize: deps
	cmake -S . -B $(SANITIZE) -DCMAKE_BUILD_TYPE=Debug -DGRILO_SANITIZE=ON
	cmake --build $(SANITIZE) -j $(JOBS)

# The test programs that run our work on threads (the `threads` tests of tests/CMakeLists.txt),
# and grilo-cli, under ThreadSanitizer; nothing else is built here.
tsan: deps
	cmake -S . -B $(TSAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRILO_TSAN=ON
	cmake --build $(TSAN) -j $(JOBS) --target grilo_thread_tests

# The Windows game and tool, cross-compiled, and their installer (NSIS, in build/windows): a
# program that needs a DLL Windows does not ship fails it. No tests run here: they are the Linux builds'. The toolchain
# file counts only on the first run, so later runs are told not to warn that it went unused.
windows: deps
	cmake --no-warn-unused-cli -S . -B $(WINDOWS) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
	cmake --build $(WINDOWS) -j $(JOBS)
	scripts/check-windows-imports $(WINDOWS)/grilo.exe $(WINDOWS)/tools/grilo-cli.exe

# The libFuzzer harnesses, with clang under the address and undefined-behaviour sanitizers; a
# build of its own, so the gcc builds stay as they are.
fuzzers: deps
	cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DGRILO_FUZZ=ON
	cmake --build $(FUZZ) -j $(JOBS) --target grilo_fuzzers

# Every harness for SECONDS seconds, side by side: `make fuzz SECONDS=600`.
fuzz: fuzzers
	scripts/run-fuzzers $(FUZZ) $(SECONDS)

# The checks that need no build, so a fault in them shows at once: every include points down the
# README's Layout, and every source is as clang-format writes it.
checks: deps
	scripts/check-includes
	scripts/check-format

# The checks first, before the builds. The cross-build comes after the Linux tests, so the
# Windows game cannot break unnoticed; then the Windows game and tool run under Wine (the
# release build's wine-labelled tests), one at a time; a short fuzzing run last, so the
# harnesses keep building and running. Under Wine a program now and then ends with status 1
# before doing anything (seen once in many runs, most likely Wine's own server starting as the
# last one ends), so a Wine case that fails is run once more; a real fault fails both times.
test: checks
	$(MAKE) release sanitize tsan
	ctest --test-dir $(RELEASE) --output-on-failure -j $(JOBS) -LE wine
	ctest --test-dir $(SANITIZE) --output-on-failure -j $(JOBS)
	ctest --test-dir $(TSAN) --output-on-failure -j $(JOBS) -L threads
	$(MAKE) windows
	ctest --test-dir $(RELEASE) --output-on-failure -L wine --repeat until-pass:2
	$(MAKE) fuzz SECONDS=20

run: game
	@scripts/run-game $(GAME)
