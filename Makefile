# Thin wrapper over CMake: installs what is missing, configures once, builds incrementally.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=

.PHONY: all deps build run test bench clean

all: build

deps:
	@sh scripts/install-deps.sh

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	    $(shell command -v ccache >/dev/null 2>&1 && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache) $(CMAKE_FLAGS)

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/pellicor $(ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure

# Every benchmark suite, headless; each figure is the median of BENCH_RUNS runs.
BENCH_RUNS ?= 5
bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tests/pellicor_bench -median $(BENCH_RUNS) $(BENCH_ARGS)

clean:
	rm -rf $(BUILD_DIR)
