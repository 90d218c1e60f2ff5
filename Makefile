# Ormeta: build, run and test.  See README.md.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test clean snapshot sanitize fuzz bench bench-compiles package windows windows-test windows-configure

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

BENCH_TARGETS = ormeta-bench ormeta-bench-start ormeta-bench-bare ormeta-bench-phases ormeta-bench-bare-phases \
  ormeta-bench-bare-text ormeta-bench-slow-save

# The benchmarks compiled in the test build, without running them: CI checks that they still build.
bench-compiles: build
	@cmake -S . -B $(BUILD_DIR) -DORMETA_BENCH=ON >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target $(BENCH_TARGETS)
	@cmake -S . -B $(BUILD_DIR) -DORMETA_BENCH=OFF >/dev/null

# Start-up, memory and click timings of a Release build; figures printed, nothing asserted.
bench:
	@./scripts/install-deps.sh deps/debian-packages.txt
	@./scripts/install-deps.sh deps/debian-packages-tools.txt
	@cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DORMETA_BENCH=ON >/dev/null
	@cmake --build build-release -j $(JOBS) --target $(BENCH_TARGETS)
	@mkdir -p build-release/runtime && chmod 700 build-release/runtime
	@# Both on a screen of 1280 x 1024 (Qt's offscreen screen is 800 x 600 unless told), and under
	@# X11 with a session bus as on a desktop (without one, every process would start dbus-launch).
	@QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/bench/screen1280x1024.json XDG_RUNTIME_DIR=$(CURDIR)/build-release/runtime \
	  build-release/bench/ormeta-bench build-release/bench
	@if command -v xvfb-run >/dev/null; then \
	  bus=$$(command -v dbus-run-session || true); \
	  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$(CURDIR)/build-release/runtime xvfb-run -a -s "-screen 0 1280x1024x24" \
	    $$bus build-release/bench/ormeta-bench build-release/bench --start-only 2>&1 | grep -v '^dbus-daemon'; \
	fi

# Windows: the program cross-built with mingw-w64 against Qt for Windows, which is built once into
# QT_WINDOWS_DIR (or unpacked from the archive ORMETA_QT_WINDOWS_ARCHIVE names); see README.md.
WINDOWS_BUILD_DIR ?= build-windows
QT_WINDOWS_DIR ?= $(HOME)/.cache/ormeta/qt-6.4.2-win64

windows-configure:
	@./scripts/install-deps.sh deps/debian-packages-windows.txt
	@JOBS=$(JOBS) ./scripts/windows-qt.sh "$(QT_WINDOWS_DIR)"
	@cmake -G Ninja -S . -B $(WINDOWS_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE="$(QT_WINDOWS_DIR)/lib/cmake/Qt6/qt.toolchain.cmake" \
	  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$(CURDIR)/cmake/mingw-w64.cmake" >/dev/null

# The portable folder $(WINDOWS_BUILD_DIR)/ormeta and $(WINDOWS_BUILD_DIR)/ormeta-<version>-win64.zip.
windows: windows-configure
	@cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS) --target ormeta_windows_folder

# Every test suite cross-built and run under Wine, then the real ormeta.exe of the folder.
windows-test: windows
	@cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)
	@# One virtual X screen for all: Wine's desktop, made by the first program of the prefix, needs
	@# it for the smoke test's real window; the suites themselves draw offscreen.
	@xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '$(WINDOWS_BUILD_DIR)/wine-run wineboot --init >/dev/null 2>&1 \
	  && cd $(WINDOWS_BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)'

clean:
	rm -rf $(BUILD_DIR) build-sanitize build-fuzz build-release $(WINDOWS_BUILD_DIR)
