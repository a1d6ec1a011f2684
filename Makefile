# The two commands: `make run` starts the game, `make test` runs every test.
JOBS ?= $(shell nproc)
RELEASE := build/release
SANITIZE := build/sanitize
WINDOWS := build/windows

.PHONY: run test deps release sanitize windows

deps:
	@scripts/install-deps

release: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE) -j $(JOBS)

sanitize: deps
	cmake -S . -B $(SANITIZE) -DCMAKE_BUILD_TYPE=Debug -DGRILO_SANITIZE=ON
	cmake --build $(SANITIZE) -j $(JOBS)

# The Windows game and tool, cross-compiled: a program that needs a DLL Windows does not ship
# fails it. No tests run here: they are the Linux builds'. The toolchain
# file counts only on the first run, so later runs are told not to warn that it went unused.
windows: deps
	cmake --no-warn-unused-cli -S . -B $(WINDOWS) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
	cmake --build $(WINDOWS) -j $(JOBS)
	scripts/check-windows-imports $(WINDOWS)/grilo.exe $(WINDOWS)/tools/grilo-cli.exe

# The cross-build comes last, so the Windows game cannot break unnoticed; then the Windows game
# and tool run under Wine (the release build's wine-labelled tests), one at a time.
test: release sanitize
	ctest --test-dir $(RELEASE) --output-on-failure -j $(JOBS) -LE wine
	ctest --test-dir $(SANITIZE) --output-on-failure -j $(JOBS)
	$(MAKE) windows
	ctest --test-dir $(RELEASE) --output-on-failure -L wine

run: release
	@scripts/run-game $(RELEASE)
