# make run  - install missing packages, build the program alone and start Vantrel
# make test - install missing packages, build everything and run every test headless
BUILD_DIR ?= build
# Extra cache settings for the build, e.g. CMAKE_ARGS=-DVANTREL_WERROR=ON as CI uses.
CMAKE_ARGS ?=
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench format clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the program and the libraries it links: the tests and benchmarks wait for make test.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target vantrel
	./$(BUILD_DIR)/src/vantrel

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done

# Formats every C++ file with the pinned clang-format, as CI expects them.
format: deps
	@bash scripts/check-format.sh --fix

clean:
	rm -rf $(BUILD_DIR)
