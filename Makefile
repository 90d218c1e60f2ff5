# Ormeta: build, run and test.  See README.md.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test clean snapshot

all: build

deps:
	@./scripts/install-deps.sh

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

# Renders every window to PNG files in $(BUILD_DIR)/snapshots.
snapshot: build
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/snapshot/ormeta-snapshot $(BUILD_DIR)/snapshots

clean:
	rm -rf $(BUILD_DIR)
