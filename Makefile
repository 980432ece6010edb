# Entry points for people and CI. Every target installs missing Debian
# packages first (make deps), so both quick-start commands work on a fresh
# Debian 12 machine.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
FUZZ_RUNS ?= 10000000
# fuzz-long: the targets to run (all when empty), the processes each slow
# target gets on its one corpus, and how many processes run at once (all
# when empty).
FUZZ_TARGETS ?=
FUZZ_WORKERS ?= fuzz_profile_reader=3 fuzz_texture_params=3
FUZZ_JOBS ?=

# Build and test dependencies, by Debian package name.
DEB_PACKAGES := build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev \
  libgtest-dev libgmock-dev libbenchmark-dev libpng-dev libfreetype-dev libsdl2-dev \
  fonts-wine fonts-dejavu-core fonts-liberation imagemagick python3 binutils \
  nodejs npm libicu-dev xvfb xdotool

# The spreadsheet formatter the format tests compare with, pinned by its
# lockfile; without the registry the tests that need it skip and say so.
SSF_ORACLE_DIR := tests/utilities/format_diff

.PHONY: deps build test test-normal test-asan tsan fuzz fuzz-long demo bench format clean package

deps:
	@missing=$$(for p in $(DEB_PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' && continue; \
	    [ $$p = npm ] && command -v npm >/dev/null && continue; \
	    echo $$p; done); \
	if [ -n "$$missing" ]; then \
	if [ "$$(id -u)" -ne 0 ]; then \
	  echo "Missing packages. Run as root:"; \
	  echo "  apt-get update && apt-get install -y $$missing"; exit 1; \
	fi; \
	echo "Installing: $$missing"; \
	apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi
	@cd $(SSF_ORACLE_DIR) && if cmp -s package-lock.json node_modules/.installed-lock 2>/dev/null; then :; \
	elif npm ci --no-audit --no-fund --prefer-offline >/dev/null 2>&1; then cp package-lock.json node_modules/.installed-lock; \
	else echo "npm ci failed in $(SSF_ORACLE_DIR): the format comparison tests will be skipped"; fi

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

test: deps test-normal test-asan

test-normal:
	cmake --preset default
	cmake --build --preset default -j $(JOBS)
	ctest --preset default

test-asan:
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

# The tests that run several threads at once, under the thread sanitizer.
tsan: deps
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan

# Each libFuzzer target runs for FUZZ_SECONDS from its checked-in seeds.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	tests/fuzz/run_fuzzers.sh build/fuzz/bin $(FUZZ_SECONDS)

# Every target (or FUZZ_TARGETS) until FUZZ_RUNS executions each (hours, not for CI).
fuzz-long: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	FUZZ_WORKERS="$(FUZZ_WORKERS)" FUZZ_JOBS="$(FUZZ_JOBS)" \
	  tests/fuzz/run_fuzzers_long.sh build/fuzz/bin $(FUZZ_RUNS) $(FUZZ_TARGETS)

demo: build
	rm -rf out/gallery out/tour build/default/tour-machine
	build/default/bin/pnvtxr gallery out/gallery
	@echo "Gallery written to out/gallery (contact sheet: out/gallery/contact_sheet.png)"
	build/default/bin/pnvhost --script tools/pnvhost/tour/tour.pnvs --shots out/tour --root build/default/tour-machine
	@echo "Tour of Texture Studio written to out/tour (pnvhost --window shows it live)"

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	bench/run_all.sh build/release

# The Debian package of the normal build (libraries, headers, CMake and
# pkg-config files, pnvrc and the tools), under build/default/packages/.
package: build
	cmake --build --preset default --target package
	@ls build/default/packages/*.deb

format:
	git ls-files '*.cpp' '*.h' '*.c' | xargs clang-format -i

clean:
	rm -rf build out
