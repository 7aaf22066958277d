# Sortwhirl: `make run` starts the game, `make test` builds and runs every test,
# `make install` installs into PREFIX (default /usr/local; DESTDIR is honoured),
# `make uninstall` removes what the last install put there and `make package`
# builds a Debian package (build-deb/sortwhirl_VERSION_ARCH.deb).
BUILD_DIR ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# Extra arguments for the first configure step, e.g. -DSORTWHIRL_WERROR=ON.
CMAKE_ARGS ?=

.PHONY: all deps configure build run test test-sanitize clean install uninstall package

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD_DIR)/CMakeCache.txt ]; then \
	  cmake -S . -B $(BUILD_DIR) $$(command -v ninja >/dev/null 2>&1 && echo "-G Ninja") -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS); \
	fi

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/bin/sortwhirl

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# Every file listed in the manifest of the last install, then the game's own
# folders once empty.
uninstall:
	cmake -DMANIFEST=$(BUILD_DIR)/install_manifest.txt -P cmake/Uninstall.cmake

# A Debian package in Debian's games layout (/usr/games/sortwhirl, data in
# /usr/share/games/sortwhirl, the tools in /usr/bin), built in its own tree
# with Debian's hardening flags and checked by lintian when it is installed.
DEB_DIR ?= build-deb
package: deps
	@if [ ! -f $(DEB_DIR)/CMakeCache.txt ]; then \
	  cmake -S . -B $(DEB_DIR) $$(command -v ninja >/dev/null 2>&1 && echo "-G Ninja") -DCMAKE_BUILD_TYPE=Release \
	    -DSORTWHIRL_DEBIAN_PACKAGE=ON -DSORTWHIRL_BUILD_TESTS=OFF -DSORTWHIRL_BUILD_BENCHMARKS=OFF $(CMAKE_ARGS); \
	fi
	cmake --build $(DEB_DIR) -j $(JOBS)
	cd $(DEB_DIR) && cpack -G DEB
	@if command -v lintian >/dev/null 2>&1; then lintian --pedantic --fail-on error,warning $(DEB_DIR)/*.deb; \
	else echo "lintian is not installed: the package is not checked"; fi

# The core, the windows, the tools and all their tests under
# AddressSanitizer and UndefinedBehaviorSanitizer.
SAN_DIR ?= build-sanitize
test-sanitize: deps
	@if [ ! -f $(SAN_DIR)/CMakeCache.txt ]; then \
	  cmake -S . -B $(SAN_DIR) $$(command -v ninja >/dev/null 2>&1 && echo "-G Ninja") -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DSORTWHIRL_SANITIZE=ON -DSORTWHIRL_BUILD_BENCHMARKS=OFF $(CMAKE_ARGS); \
	fi
	cmake --build $(SAN_DIR) -j $(JOBS)
	cd $(SAN_DIR) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(SAN_DIR) $(DEB_DIR) build-fuzz

# Every fuzz target (clang libFuzzer with the address and undefined-behaviour
# sanitizers, built in build-fuzz/) from its seeds, for FUZZ_RUNS executions
# or FUZZ_SECONDS, whichever comes first; two targets at a time.
FUZZ_SECONDS ?= 60
FUZZ_RUNS ?= 1000000
.PHONY: fuzz
fuzz:
	@SORTWHIRL_FUZZ=1 bash scripts/install-deps.sh
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_RUNS=$(FUZZ_RUNS) JOBS=$(JOBS) bash fuzz/run.sh

# Formats the sources in place with the style in .clang-format.
FORMAT_DIRS ?= src tools tests bench fuzz
.PHONY: format format-check
format:
	find $(FORMAT_DIRS) \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format -i

# Fails on any difference from the style in .clang-format.
format-check:
	@if command -v clang-format >/dev/null 2>&1; then \
	  find $(FORMAT_DIRS) \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror; \
	else echo "clang-format is not installed: the layout is not checked"; fi
