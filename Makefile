# Two commands: `make run` builds and starts the program, `make test` builds and runs every test.
# `make demo` starts it on a sample clip instead of a microscope.
BUILD      ?= build
BUILD_TSAN ?= build-tsan
BUILD_FUZZ ?= build-fuzz
JOBS       ?= $(shell nproc)

.PHONY: all deps configure build run demo test test-tsan test-fuzz deb deb-check bench clean

all: build

deps:
	@sh scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Without a display (a headless machine) the window opens on a private X server.
ON_SCREEN = $(if $(DISPLAY)$(WAYLAND_DISPLAY),,xvfb-run -a -s "-screen 0 1280x1024x24")

run: build
	@$(ON_SCREEN) $(BUILD)/bin/kestrova

# The program on a sample clip drawn at build time, for trying it without a microscope.
demo: build
	@cmake --build $(BUILD) --target demo_clip
	@$(ON_SCREEN) $(BUILD)/bin/kestrova --source $(BUILD)/demo/cells.avi

test: build test-tsan test-fuzz deb-check
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The threaded code once more under ThreadSanitizer.
test-tsan: deps
	@cmake -S . -B $(BUILD_TSAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=thread -DBUILD_BENCH=OFF >/dev/null
	@cmake --build $(BUILD_TSAN) -j $(JOBS) --target tsan_tests
	@cd $(BUILD_TSAN) && ctest --output-on-failure -L tsan -j $(JOBS)

# Each reader of outside bytes under libFuzzer for a minute, when clang is there.
test-fuzz: deps
	@sh tests/fuzz/run-fuzzers.sh $(BUILD_FUZZ) $(JOBS) 60

# The Debian package from the install tree of build/, in build/.
deb: build
	@cd $(BUILD) && cpack -G DEB >/dev/null && ls -s --block-size=K kestrova_*.deb

# The desktop entry, the AppStream metainfo and the package through their validators.
deb-check: deb
	@cmake --build $(BUILD) --target deb_check

bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@sh bench/install-anchors.sh
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) $(BUILD_TSAN) $(BUILD_FUZZ)
