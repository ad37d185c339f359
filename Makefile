# Thin wrapper over CMake: installs what is missing, configures once, builds incrementally.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
LAUNCHER := $(shell command -v ccache >/dev/null 2>&1 && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: all deps build run test bench sanitize fuzz clean

all: build

deps:
	@sh scripts/install-deps.sh

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(LAUNCHER) $(CMAKE_FLAGS)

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

# The whole suite built with g++'s address and undefined-behaviour sanitizers; any report fails,
# a leak or a single allocation of more than 2 GiB too.
SANITIZE_DIR ?= build-asan
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-omit-frame-pointer
sanitize: deps
	@test -f $(SANITIZE_DIR)/build.ninja || cmake -S . -B $(SANITIZE_DIR) -G Ninja \
	    -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_CXX_COMPILER=g++ $(LAUNCHER) \
	    "-DCMAKE_CXX_FLAGS=$(SANITIZE_FLAGS)" "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_DIR)
	cd $(SANITIZE_DIR) && \
	    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:max_allocation_size_mb=2048 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --output-on-failure

# Each libFuzzer harness (clang, installed on demand) for FUZZ_SECONDS; any finding fails.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz:
	@sh scripts/install-deps.sh fuzz
	@test -f $(FUZZ_DIR)/build.ninja || cmake -S . -B $(FUZZ_DIR) -G Ninja \
	    -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_CXX_COMPILER=clang++ $(LAUNCHER) \
	    -DPELLICOR_FUZZ=ON -DPELLICOR_BUILD_TESTS=OFF
	cmake --build $(FUZZ_DIR) --target pellicor_fuzzers
	cd $(FUZZ_DIR) && FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --verbose --label-regex fuzz

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
