# Set-up, build, run and test in one step each; every target installs the Debian packages it
# needs and the machine lacks first, and no more than those.

# The game: the compiler and CMake, Qt's widgets, its Wayland plugin and its own translations,
# the X connection library, the font the package depends on, and what the build
# runs besides: pkg-config, rsvg-convert, which renders the icons, Qt's lrelease, which builds
# the translations, and gettext's msgfmt, which merges them into the menu entry and the
# AppStream file.
GAME_PACKAGES := g++ make cmake pkg-config \
                 qt6-base-dev libgl-dev libxcb1-dev qt6-wayland \
                 qt6-translations-l10n fonts-dejavu-core librsvg2-bin qt6-l10n-tools gettext
# On top of those, for the unit tests of `make check`: Google Test, Python, which checks the
# catalogues, and a font with Chinese characters, which DejaVu lacks, for the test of a caption
# drawn in the font that Qt falls back on. Qt Test and Qt's offscreen platform come with Qt's
# widgets.
CHECK_PACKAGES := libgtest-dev python3 fonts-droid-fallback
# On top of those, for the end-to-end tests and the benchmarks: Google Test and Benchmark, the X
# servers, window managers and compositors of the end-to-end cases, pytest and the Python modules
# that drive and read them (python-xlib for XTest and the screen, pyatspi for the accessibility
# bus), xrandr, which splits a screen into two monitors, ImageMagick, to look at the screenshots
# a failing case keeps, valgrind, the accessibility bus, the install and package checks, and the
# Wayland client library with KDE's protocol files, for the touch screen of KWin's cases.
TEST_PACKAGES := libgtest-dev libbenchmark-dev libxcb-damage0-dev libxcb-xtest0-dev libxtst-dev \
                 libwayland-dev plasma-wayland-protocols \
                 valgrind xvfb xauth imagemagick x11-xserver-utils openbox \
                 weston xwayland at-spi2-core python3-pytest python3-xlib python3-pyatspi dbus \
                 desktop-file-utils appstream dpkg-dev lintian man-db file
# Installed without what they recommend: devscripts, for hardening-check, would bring dozens of
# packaging tools along; a screen reader speaking to a silent speech module needs no sound or
# voices; the nested desktops of the end-to-end cases need their compositors alone, not whole
# GNOME and Plasma sessions.
TEST_PACKAGES_ALONE := devscripts orca speech-dispatcher dbus-daemon mutter kwin-wayland
BUILD := build
# As many jobs as `make -j N` asks for, or else one a processor. Make puts the -j it was given in
# MAKEFLAGS only once it runs recipes, so this is expanded there.
JOBS = $(or $(patsubst -j%,%,$(filter -j%,$(MAKEFLAGS))),$(shell nproc))
# CMake's own make gets that count alone, not this make's job server, which it would warn of
# and set aside.
CMAKE_BUILD = MAKEFLAGS= cmake --build
CONFIGURE := cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all setup setup-check setup-tests configure-check configure-tests build run check test \
        test-asan bench

all: build

setup:
	@tools/install-packages.sh $(GAME_PACKAGES)

setup-check:
	@tools/install-packages.sh $(GAME_PACKAGES) $(CHECK_PACKAGES)

setup-tests:
	@tools/install-packages.sh $(GAME_PACKAGES) $(CHECK_PACKAGES) $(TEST_PACKAGES) \
	    --no-install-recommends $(TEST_PACKAGES_ALONE)

# A first build is the game's alone, as a player or a packager without the tests makes it;
# `make test` turns the tests on in the same folder.
$(BUILD)/CMakeCache.txt: | setup
	$(CONFIGURE) -DBUILD_TESTING=OFF

# Everything that `cmake --install` installs (and the tests, once they are on).
build: setup $(BUILD)/CMakeCache.txt
	$(CMAKE_BUILD) $(BUILD) -j $(JOBS)

# The game and what it links, nothing more.
run: setup $(BUILD)/CMakeCache.txt
	$(CMAKE_BUILD) $(BUILD) --target quervalsk -j $(JOBS)
	./$(BUILD)/quervalsk

# The unit tests alone turn the tests on and leave the end-to-end cases as they were, so that
# `make check` after `make test` keeps the folder as it is.
configure-check: setup-check
	@grep -qx 'BUILD_TESTING:BOOL=ON' $(BUILD)/CMakeCache.txt 2>/dev/null || \
	    $(CONFIGURE) -DBUILD_TESTING=ON

configure-tests: setup-tests
	@grep -qx 'BUILD_TESTING:BOOL=ON' $(BUILD)/CMakeCache.txt 2>/dev/null && \
	    grep -qx 'QUERVALSK_E2E:BOOL=ON' $(BUILD)/CMakeCache.txt || \
	    $(CONFIGURE) -DBUILD_TESTING=ON -DQUERVALSK_E2E=ON

# The inner loop: the unit tests, offscreen, with no X server, desktop or package tools.
check: configure-check
	$(CMAKE_BUILD) $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) -L unit --output-on-failure -j $(JOBS)

# Each case runs up to twice, since the end-to-end cases drive real desktops; the run names the
# cases that needed their second try, and a case that fails twice fails it.
test: configure-tests
	$(CMAKE_BUILD) $(BUILD) -j $(JOBS)
	tests/suite.sh $(BUILD)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer; any report
# fails the run.
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
test-asan: setup-tests
	grep -qx 'QUERVALSK_E2E:BOOL=ON' $(BUILD)-asan/CMakeCache.txt 2>/dev/null || \
	    cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DQUERVALSK_E2E=ON \
	    -DCMAKE_CXX_FLAGS="$(SANITIZE)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)"
	$(CMAKE_BUILD) $(BUILD)-asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	    tests/suite.sh $(BUILD)-asan -E '^(install|reproducible_package)$$'

bench: configure-tests
	$(CMAKE_BUILD) $(BUILD) --target benchmarks -j $(JOBS)
	bench/run.sh $(BUILD)
