# Entry points for users and CI; CMake does the real work.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE_DIR := build/release
TEST_DIR := build/test
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 30

.PHONY: all deps deps-desktop release run test unit fuzz bench package core format format-check clean web \
	serve-web web-test web-core-tests

all: release

deps:
	@scripts/install-deps.sh

# A student's machine: only what building and running the desktop emulator needs.
deps-desktop:
	@scripts/install-deps.sh desktop

$(RELEASE_DIR)/CMakeCache.txt:
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF

release: deps-desktop $(RELEASE_DIR)/CMakeCache.txt
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: release
	$(RELEASE_DIR)/src/torvex

$(TEST_DIR)/CMakeCache.txt:
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DTORVEX_SANITIZE=ON -DTORVEX_WERROR=ON

# Every test under AddressSanitizer and UndefinedBehaviorSanitizer, on the offscreen platform.
unit: deps $(TEST_DIR)/CMakeCache.txt
	cmake --build $(TEST_DIR) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)

# The fuzzers run first, and alone; the browser edition's test runs last and closes the output
# with its "N passed, N failed" line.
test:
	$(MAKE) fuzz
	$(MAKE) unit
	$(MAKE) web-test

# The fuzzers need clang's libFuzzer, so they have a build tree of their own.
$(FUZZ_DIR)/CMakeCache.txt:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVEX_FUZZ=ON

fuzz: deps $(FUZZ_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/run-fuzzers.sh $(FUZZ_DIR)

# The Qt-free core and torvex-asm with g++ and no Qt on the include path, with their tests: a
# Qt include anywhere in the core fails here.
CORE_DIR := build/core
$(CORE_DIR)/CMakeCache.txt:
	CXX=g++ cmake -S . -B $(CORE_DIR) -DCMAKE_BUILD_TYPE=Debug -DTORVEX_GUI=OFF \
		-DTORVEX_BENCHMARKS=OFF -DTORVEX_WERROR=ON

core: deps $(CORE_DIR)/CMakeCache.txt
	cmake --build $(CORE_DIR) -j $(JOBS)
	ctest --test-dir $(CORE_DIR) --output-on-failure -j $(JOBS)

# The browser edition: the core compiled by Debian's emscripten, with its page, into build/web/.
# emcc finds its JavaScript helpers through NODE_PATH.
WEB_TREE := build/web-tree
WEB_DIR := build/web
WEB_PORT ?= 8000
export NODE_PATH := /usr/share/nodejs
$(WEB_TREE)/CMakeCache.txt:
	emcmake cmake -S . -B $(WEB_TREE) -DCMAKE_BUILD_TYPE=Release -DTORVEX_WEB=ON -DTORVEX_GUI=OFF \
		-DTORVEX_BENCHMARKS=OFF -DBUILD_TESTING=OFF -DTORVEX_WERROR=ON \
		-DTORVEX_WEB_OUTPUT=$(abspath $(WEB_DIR))

web: deps $(WEB_TREE)/CMakeCache.txt
	cmake --build $(WEB_TREE) -j $(JOBS)

# The core's test tables compiled by emscripten and run under node, as the page runs the core.
WEB_TESTS := build/web-tests
$(WEB_TESTS)/CMakeCache.txt:
	emcmake cmake -S . -B $(WEB_TESTS) -DCMAKE_BUILD_TYPE=Debug -DTORVEX_WEB=ON -DTORVEX_GUI=OFF \
		-DTORVEX_BENCHMARKS=OFF -DBUILD_TESTING=ON -DTORVEX_WERROR=ON \
		-DTORVEX_WEB_OUTPUT=$(abspath $(WEB_TESTS))/page

web-core-tests: deps $(WEB_TESTS)/CMakeCache.txt
	cmake --build $(WEB_TESTS) -j $(JOBS)
	ctest --test-dir $(WEB_TESTS) --output-on-failure -j $(JOBS)

# The page in a headless Chromium, driven as a user would; its saves are compared with
# torvex-asm's images. Its "N passed, N failed" line comes last.
web-test: web web-core-tests $(TEST_DIR)/CMakeCache.txt
	cmake --build $(TEST_DIR) -j $(JOBS) --target torvex-asm
	python3 tests/web/web_test.py $(WEB_DIR) $(TEST_DIR)/src/cli/torvex-asm examples

# Served on this machine only; the page needs nothing from any other host.
serve-web: web
	@echo "Torvex in the browser: http://127.0.0.1:$(WEB_PORT)/"
	cd $(WEB_DIR) && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

SOURCES = $(shell git ls-files '*.cpp' '*.h')
# The page's scripts, in clang-format's JavaScript style (.clang-format's second part).
SCRIPTS = $(shell git ls-files 'src/web/page/*.js')

format:
	clang-format -i $(SOURCES) $(SCRIPTS)

format-check: deps
	clang-format --dry-run --Werror $(SOURCES) $(SCRIPTS)

# A release tree first configured without Google Benchmark (make run's set-up) looks for it
# again here, now that deps has installed it.
bench: deps release
	cmake -S . -B $(RELEASE_DIR) > /dev/null
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	@for b in $(RELEASE_DIR)/bench/bench_*; do if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; done

package: release
	cd $(RELEASE_DIR) && cpack -G DEB

clean:
	rm -rf build
