# Two commands: `make run` builds and starts the program, `make test` builds and runs every test.
# `make demo` starts it on a sample clip instead of a microscope.
BUILD      ?= build
BUILD_TSAN ?= build-tsan
BUILD_ASAN ?= build-asan
BUILD_FUZZ ?= build-fuzz
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build run demo test test-tsan test-asan test-fuzz test-suite check-layering check-format format deb deb-check bench clean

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

# Each part prints how long it took ("== part: N s"), so the CI's time limit can be watched.
# The test builds treat warnings as errors.
TIMED = sh scripts/timed.sh
STRICT = CMAKE_ARGS="-DWERROR=ON $(CMAKE_ARGS)"

test:
	@$(TIMED) check-layering $(MAKE) --no-print-directory check-layering
	@$(TIMED) check-format $(MAKE) --no-print-directory check-format
	@$(TIMED) build $(MAKE) --no-print-directory build $(STRICT)
	@$(TIMED) ctest $(MAKE) --no-print-directory test-suite
	@$(TIMED) tsan $(MAKE) --no-print-directory test-tsan $(STRICT)
	@$(TIMED) asan $(MAKE) --no-print-directory test-asan $(STRICT)
	@$(TIMED) fuzz $(MAKE) --no-print-directory test-fuzz FUZZ_SECONDS=20
	@$(TIMED) deb $(MAKE) --no-print-directory deb-check

# The kill tests' own counts (trials, rounds, what was lost), which ctest keeps to its log.
test-suite:
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@grep -h -E "kill trials:|rounds, killed|files damaged:" $(BUILD)/Testing/Temporary/LastTest.log | sed 's/^QINFO *: *[^ ]* //' || true

# No include may point up the order of the folders.
check-layering:
	@sh scripts/check-layering.sh

# The sources as .clang-format lays them out; `make format` lays them out so.
check-format:
	@sh scripts/format.sh --check

format:
	@sh scripts/format.sh

# The threaded code once more under ThreadSanitizer.
test-tsan: deps
	@cmake -S . -B $(BUILD_TSAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=thread -DBUILD_BENCH=OFF $(CMAKE_ARGS) >/dev/null
	@cmake --build $(BUILD_TSAN) -j $(JOBS) --target tsan_tests
	@cd $(BUILD_TSAN) && ctest --output-on-failure -L tsan -j $(JOBS)

# Each reader of outside bytes under libFuzzer for FUZZ_SECONDS (a minute; make test gives
# each 20 s), when clang is there.
test-fuzz: deps
	@sh tests/fuzz/run-fuzzers.sh $(BUILD_FUZZ) $(JOBS) $(FUZZ_SECONDS)

# The Debian package from the install tree of build/, in build/.
deb: build
	@cd $(BUILD) && cpack -G DEB >/dev/null && ls -s --block-size=K kestrova_*.deb

# The desktop entry, the AppStream metainfo and the package through their validators.
deb-check: deb
	@cmake --build $(BUILD) --target deb_check

# The tests once more under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer;
# what the third-party libraries leak is listed in tests/LeakSuppressions.txt. Tests that
# exercise no memory of ours (label noasan) are left out, and only what the rest need is built.
test-asan: deps
	@cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=address -DBUILD_BENCH=OFF $(CMAKE_ARGS) >/dev/null
	@cmake --build $(BUILD_ASAN) -j $(JOBS) --target asan_tests
	@cd $(BUILD_ASAN) && ctest --output-on-failure -LE noasan -j $(JOBS)

bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@sh bench/install-anchors.sh
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) $(BUILD_TSAN) $(BUILD_ASAN) $(BUILD_FUZZ)
