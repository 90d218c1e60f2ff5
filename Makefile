# Ormeta: build, run and test.  See README.md.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test clean snapshot sanitize fuzz bench package

all: build

deps:
	@./scripts/install-deps.sh
	@./scripts/install-locales.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: starting Ormeta under Xvfb (virtual screen 1280x1024)."; \
	  xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD_DIR)/src/ormeta; \
	else \
	  $(BUILD_DIR)/src/ormeta; \
	fi

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The Debian package build/ormeta_<version>_<arch>.deb, for /usr, checked for its contents.
package: configure
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target ormeta
	@cd $(BUILD_DIR) && cpack -G DEB >/dev/null
	@./scripts/check-package.sh $(BUILD_DIR)

# Renders every window to PNG files in $(BUILD_DIR)/snapshots.
snapshot: build
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/snapshot/ormeta-snapshot $(BUILD_DIR)/snapshots

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DORMETA_SANITIZE=ON >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	@cd build-sanitize && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# Runs each fuzz target for FUZZ_SECONDS on a copy of its seed corpus in fuzz/corpus.
FUZZ_SECONDS ?= 60
fuzz:
	@./scripts/install-deps.sh deps/debian-packages.txt
	@./scripts/install-deps.sh deps/debian-packages-tools.txt
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DORMETA_FUZZ=ON >/dev/null
	@./scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS) $(JOBS)

# Start-up, memory and click timings of a Release build; figures printed, nothing asserted.
bench:
	@./scripts/install-deps.sh deps/debian-packages.txt
	@cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DORMETA_BENCH=ON >/dev/null
	@cmake --build build-release -j $(JOBS) --target ormeta-bench ormeta-bench-start ormeta-bench-bare ormeta-bench-phases ormeta-bench-bare-phases ormeta-bench-bare-text
	@mkdir -p build-release/runtime && chmod 700 build-release/runtime
	@QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(CURDIR)/build-release/runtime build-release/bench/ormeta-bench build-release/bench
	@if command -v xvfb-run >/dev/null; then \
	  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$(CURDIR)/build-release/runtime xvfb-run -a -s "-screen 0 1280x1024x24" \
	    build-release/bench/ormeta-bench build-release/bench --start-only; \
	fi

clean:
	rm -rf $(BUILD_DIR) build-sanitize build-fuzz build-release
