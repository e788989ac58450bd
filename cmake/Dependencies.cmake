# Third-party libraries, all from Debian's packages (scripts/setup installs them).
# Only platform/ links them directly; the layers above see them through platform headers.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(CURL REQUIRED)
if(SOVI_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # The loopback HTTP servers of the platform's web request tests.
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(SOVI_BUILD_BENCH)
  find_package(benchmark REQUIRED)
  # Only the JSON benchmark, which measures the SDK's JSON side by side with it.
  find_package(nlohmann_json 3 REQUIRED)
endif()
# Drawing: SDL2's 2D renderer (software surfaces off-screen, a window in platform/window), fonts
# through SDL2_ttf and PNG files through SDL2_image.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
