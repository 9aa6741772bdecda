# Set-up, build, run and test in one step each; every target installs what is missing first.
PACKAGES := cmake g++ make qt6-base-dev qt6-base-private-dev libgl-dev libgtest-dev libbenchmark-dev \
            libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev pkg-config fonts-dejavu-core \
            librsvg2-bin desktop-file-utils appstream dpkg-dev valgrind xvfb xauth xdotool \
            imagemagick x11-utils qt6-wayland openbox weston xwayland libxtst-dev lintian man-db file
# The accessibility bus, read through AT-SPI, on a private D-Bus session.
PACKAGES += at-spi2-core python3-pyatspi dbus
PACKAGES += qt6-tools-dev # lrelease and its CMake functions, which build the translations
# Installed without what they recommend: devscripts, for hardening-check, would bring dozens of
# packaging tools along; a screen reader speaking to a silent speech module needs no sound or
# voices; the nested desktops of the end-to-end tests need their compositors alone, not whole
# GNOME and Plasma sessions.
PACKAGES_ALONE := devscripts orca speech-dispatcher dbus-daemon mutter kwin-wayland
BUILD := build
JOBS := $(shell nproc)
# The end-to-end cases drive real desktops, where one run in many can be upset by a loaded
# machine: a test must fail twice running to fail the suite.
CTEST := ctest --output-on-failure -j $(JOBS) --repeat until-pass:2

.PHONY: all setup build run test test-asan bench

all: build

setup:
	@missing() { for p in "$$@"; do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	done; }; \
	missing=$$(missing $(PACKAGES)); alone=$$(missing $(PACKAGES_ALONE)); \
	if [ -n "$$missing$$alone" ]; then \
	    if [ "$$(id -u)" = 0 ]; then \
	        apt-get update -qq && \
	        { [ -z "$$missing" ] || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; } && \
	        { [ -z "$$alone" ] || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$alone; }; \
	    else \
	        echo "sudo apt-get install" $$missing; \
	        [ -z "$$alone" ] || echo "sudo apt-get install --no-install-recommends" $$alone; \
	        exit 1; \
	    fi; \
	fi

$(BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/quervalsk

test: build
	cd $(BUILD) && $(CTEST)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer; any report
# fails the run.
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
test-asan: setup
	[ -f $(BUILD)-asan/CMakeCache.txt ] || cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug \
	    -DCMAKE_CXX_FLAGS="$(SANITIZE)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)"
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ASAN_OPTIONS=detect_leaks=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 $(CTEST) -E '^install$$'

bench: build
	cmake --build $(BUILD) --target benchmarks -j $(JOBS)
	bench/run.sh $(BUILD)
