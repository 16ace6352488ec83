# Teeward: make run builds and starts the program; make test builds and runs every test.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps test-deps build run test test-fast test-sanitize fuzz bench install deb screenshots test-fresh clean
.PHONY: windows-deps windows test-windows windows-screenshots windows-installer

all: build

deps:
	@scripts/install-deps build

test-deps:
	@scripts/install-deps test

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/teeward

# Every test: the normal build, then the same tests under the sanitizers, then a
# bounded fuzzing run.
test: test-deps
	$(MAKE) test-fast
	$(MAKE) test-sanitize
	$(MAKE) fuzz

test-fast: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize:
	$(MAKE) test-fast BUILD=build-sanitize CMAKE_FLAGS="-DCMAKE_BUILD_TYPE=Debug -DTEEWARD_SANITIZE=ON"

FUZZ_SECONDS ?= 60
COURSE_FUZZ_SECONDS ?= 15
fuzz:
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEEWARD_FUZZ=ON -DTEEWARD_SANITIZE=ON >/dev/null
	cmake --build build-fuzz -j $(JOBS) --target fuzz_load fuzz_course_list
	tests/fuzz/run build-fuzz $(FUZZ_SECONDS)
	tests/fuzz/run build-fuzz $(COURSE_FUZZ_SECONDS) fuzz_course_list

# Saves killed at random moments, CRASH_KILLS of them, with the counts of what the
# next start found; `make test` runs a few hundred (ctest crash.save_crash).
CRASH_KILLS ?= 3000
.PHONY: test-crash
test-crash: build
	python3 tests/crash/save_crash.py $(BUILD)/teeward $(BUILD)/crash-work $(CRASH_KILLS)

# The in-process benchmarks, then whole runs of the program, each beside its floor.
BENCH_RUNS ?= 15
bench: build
	./$(BUILD)/tests/teeward_bench
	tests/bench/run-bench --runs $(BENCH_RUNS) $(BUILD)/teeward
	tests/bench/run-export-floors --runs $(BENCH_RUNS) $(BUILD)/teeward
	tests/bench/run-terminal-bench --runs $(BENCH_RUNS) $(BUILD)/teeward

# `make test` in a brand-new Debian 12 root (mmdebstrap), on a clean clone of what is
# committed: slow, and not part of `make test`. Needs root.
test-fresh:
	@scripts/install-deps fresh
	scripts/test-fresh

# make install PREFIX=/usr DESTDIR=/tmp/stage: the files go to $(DESTDIR)$(PREFIX).
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package $(BUILD)/teeward_<version>_<arch>.deb, its Depends worked out
# by dpkg-shlibdeps.
deb: build
	cd $(BUILD) && cpack -G DEB

# The pictures of docs/screenshots, taken from the desktop visit under Xvfb, from a
# PDF of the report (pdftoppm) and from the standings page in headless Chromium.
screenshots: test-deps build
	tests/desktop/run-visit $(BUILD)/teeward $(BUILD)/screenshots-work docs/screenshots
	tests/pdf/check-pdf $(BUILD)/teeward $(BUILD)/screenshots-pdf docs/screenshots/report-pdf.png
	tests/export/check-standings $(BUILD)/teeward $(BUILD)/screenshots-standings docs/screenshots/standings.png
	tests/desktop/run-explanation $(BUILD)/teeward $(BUILD)/screenshots-explanation docs/screenshots

# Windows: teeward.exe cross-built with MinGW-w64, linked statically so that it
# ships alone, and every test of it run under Wine.
WINDOWS_BUILD ?= build-win
windows-deps:
	@scripts/install-deps windows

windows: windows-deps
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target teeward

test-windows: windows
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	tests/windows/run-tests $(WINDOWS_BUILD) $(JOBS)

# $(WINDOWS_BUILD)/teeward-<version>-setup.exe (NSIS): a per-user install with a Start
# menu entry and an uninstaller.
windows-installer: windows
	cmake --build $(WINDOWS_BUILD) --target windows-installer

# The pictures docs/screenshots/windows-*.png, taken from the Windows visit under Wine.
windows-screenshots: windows
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target teeward_visit_driver
	tests/windows/run-tests $(WINDOWS_BUILD) 1 tests/windows/run-visit tests/windows/wine-run \
	  $(WINDOWS_BUILD)/teeward.exe $(WINDOWS_BUILD)/tests/teeward_visit_driver.exe $(WINDOWS_BUILD)/screenshots-work docs/screenshots

clean:
	rm -rf build build-sanitize build-fuzz $(WINDOWS_BUILD)
