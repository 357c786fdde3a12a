# The interface target tilgomat_build_flags carries the project's compile and
# link flags. Every library, program and test of the project links it
# (PRIVATE); tests/CMakeLists.txt's tilgomat_test() does so for each test.
add_library(tilgomat_build_flags INTERFACE)

# Every cent shown must come from plain IEEE double arithmetic: no fused
# multiply-add may merge two roundings into one. The core computes the
# figures, and the windows and exports format them, so all of them need it.
if(MSVC)
  target_compile_options(tilgomat_build_flags INTERFACE /W4 /fp:precise /utf-8)
else()
  target_compile_options(tilgomat_build_flags INTERFACE
    -Wall -Wextra -Wpedantic -ffp-contract=off)
endif()

if(TILGOMAT_SANITIZE)
  target_compile_options(tilgomat_build_flags INTERFACE
    -fsanitize=address,undefined -fsanitize=float-cast-overflow
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(tilgomat_build_flags INTERFACE -fsanitize=address,undefined)
endif()

# The fuzzing build: every target carries the coverage instrumentation that
# guides libFuzzer; the fuzz target itself adds the fuzzer's main.
if(TILGOMAT_FUZZ)
  target_compile_options(tilgomat_build_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()

# Programs are position-independent executables, so that address space
# layout randomisation can move them.
include(CheckPIESupported)
check_pie_supported()
set_target_properties(tilgomat_build_flags PROPERTIES INTERFACE_POSITION_INDEPENDENT_CODE ON)

# Debian's hardening flags, as dpkg-buildflags gives them with every hardening
# feature on: stack protector, _FORTIFY_SOURCE, format-security, RELRO and
# immediate binding. The build type keeps choosing optimisation and debug
# information, and the sanitizer and fuzzing builds go without: fortified
# functions and the sanitizers' own checks get in each other's way.
if(TILGOMAT_HARDENING AND NOT TILGOMAT_SANITIZE AND NOT TILGOMAT_FUZZ)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(DPKG_BUILDFLAGS)
    foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
      set(hardening_${kind} ${flags})
    endforeach()
    target_compile_options(tilgomat_build_flags INTERFACE
      ${hardening_CPPFLAGS} ${hardening_CXXFLAGS})
    target_link_options(tilgomat_build_flags INTERFACE ${hardening_LDFLAGS})
    message(STATUS "Hardening flags: ${hardening_CPPFLAGS} ${hardening_CXXFLAGS} ${hardening_LDFLAGS}")
  else()
    message(STATUS "dpkg-buildflags not found: built without Debian's hardening flags")
  endif()
endif()
