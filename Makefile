# Two commands: `make run` builds and starts the program, `make test` builds and runs every test.
BUILD      ?= build
BUILD_TSAN ?= build-tsan
JOBS       ?= $(shell nproc)

.PHONY: all deps configure build run test test-tsan bench clean

all: build

deps:
	@sh scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Without a display (a headless machine) the window opens on a private X server.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(BUILD)/bin/kestrova; \
	else xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD)/bin/kestrova; fi

test: build test-tsan
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The threaded code once more under ThreadSanitizer.
test-tsan: deps
	@cmake -S . -B $(BUILD_TSAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=thread -DBUILD_BENCH=OFF >/dev/null
	@cmake --build $(BUILD_TSAN) -j $(JOBS) --target tsan_tests
	@cd $(BUILD_TSAN) && ctest --output-on-failure -L tsan -j $(JOBS)

bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) $(BUILD_TSAN)
