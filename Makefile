# The two commands of the project: `make run` and `make test` (see README.md).
BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
ARGS       ?=

PACKAGES := cmake ninja-build g++ qt6-base-dev libqt6opengl6-dev libglu1-mesa-dev \
            libgl-dev libgl1-mesa-dri xvfb xauth fonts-dejavu-core libgtest-dev \
            libbenchmark-dev libhwy-dev libsleef-dev libtbb-dev libspng-dev libgif-dev \
            qt6-translations-l10n
# Translations, icons and the Debian package (make install, make deb).
PACKAGES += qt6-l10n-tools librsvg2-bin desktop-file-utils appstream dpkg-dev file

XVFB := xvfb-run -a -s "-screen 0 1280x800x24"
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all setup configure build test run bench install deb clean

all: build

# Installs only the Debian packages that are missing.
setup:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -o DPkg::Lock::Timeout=300 && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=300 $$missing; \
	fi

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: setup $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && $(XVFB) ctest --output-on-failure -j $(JOBS) --timeout 300

run: build
	@if [ -x $(BUILD_DIR)/bin/ondarium ]; then \
	  exec $(BUILD_DIR)/bin/ondarium $(ARGS); \
	else \
	  echo "The desktop program is not built yet (build/bin/ondarium is missing)."; \
	fi

bench: build
	$(BUILD_DIR)/bin/ondarium-bench

.PHONY: install deb

# Into PREFIX (default /usr/local); DESTDIR is honoured.
install: build
	cmake --install $(BUILD_DIR) $(if $(PREFIX),--prefix $(PREFIX))

# The Debian package, in $(BUILD_DIR).
deb: build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR)
