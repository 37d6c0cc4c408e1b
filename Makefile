# make run   builds the programs (no test, no benchmark) and opens Quivanto
# make test  builds and runs every test
# make sanitize    the tests again under ASan and UBSan (build-asan)
# make fuzz-smoke  each fuzz target for FUZZ_SECONDS (build-fuzz)
BUILD ?= build
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30

.PHONY: all deps build run test sanitize fuzz-smoke clean

all: build

deps:
	@scripts/deps.sh test

build: deps
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: deps
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target programs
	@scripts/run.sh $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

sanitize:
	@scripts/sanitize.sh

fuzz-smoke:
	@scripts/fuzz.sh $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD)
