# Third-party libraries, all from Debian's packages (scripts/setup installs them).
# Only platform/ links them directly; the layers above see them through platform headers.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
# Outside the sanitizer builds SQLite and zlib come from their static archives (in the same Debian
# -dev packages): a program then neither loads them at start-up nor binds their symbols.
if(NOT SOVI_SANITIZE)
  find_library(SOVI_SQLITE3_ARCHIVE libsqlite3.a)
  find_library(SOVI_ZLIB_ARCHIVE libz.a)
  if(SOVI_SQLITE3_ARCHIVE AND SOVI_ZLIB_ARCHIVE)
    foreach(property IN ITEMS IMPORTED_LOCATION IMPORTED_LOCATION_RELEASE IMPORTED_LOCATION_DEBUG)
      set_property(TARGET SQLite::SQLite3 PROPERTY ${property} ${SOVI_SQLITE3_ARCHIVE})
      set_property(TARGET ZLIB::ZLIB PROPERTY ${property} ${SOVI_ZLIB_ARCHIVE})
    endforeach()
    set_property(TARGET SQLite::SQLite3 APPEND PROPERTY INTERFACE_LINK_LIBRARIES Threads::Threads ${CMAKE_DL_LIBS} m)
  endif()
endif()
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
# Sound: SDL2_mixer mixes the audio sources' voices (platform/engine/SdlMixerAudioBackend.cpp).
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
