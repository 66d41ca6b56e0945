# kivo_assemble(SOURCE OUTPUT [TARGET target] [DEFINES NAME=VALUE ...])
#
# Assembles SOURCE with kivo-asm at build time. OUTPUT's extension chooses the
# format (.inc, .bin, .hex, .lst); relative paths are taken from the current
# source directory (SOURCE) and the current binary directory (OUTPUT). With
# TARGET, the output is added to that target's sources, so it is generated
# before the target compiles, and OUTPUT's directory is added to its private
# include path. A boot ROM, for example:
#
#   kivo_assemble(boot.s boot.inc TARGET model_kivo_ka)
#   // in C++:  static const uint16_t kBootRom[] = {
#   //           #include "boot.inc"
#   //           };
#
# DEFINES gives symbols to the source from the command line (kivo-asm -D), so
# one source can serve several families with their own constants.
#
# The target kivo-asm may be defined before or after the call.
include_guard(GLOBAL)

function(kivo_assemble source output)
  cmake_parse_arguments(PARSE_ARGV 2 KA "" "TARGET" "DEFINES")
  set(defines "")
  foreach(d IN LISTS KA_DEFINES)
    list(APPEND defines -D "${d}")
  endforeach()
  get_filename_component(src "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(out "${output}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  get_filename_component(out_dir "${out}" DIRECTORY)
  get_filename_component(out_name "${out}" NAME)
  add_custom_command(
    OUTPUT "${out}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${out_dir}"
    COMMAND kivo-asm "${src}" -o "${out}" ${defines}
    DEPENDS "${src}" kivo-asm
    COMMENT "Assembling ${source} -> ${out_name}"
    VERBATIM)
  if(KA_TARGET)
    target_sources(${KA_TARGET} PRIVATE "${out}")
    target_include_directories(${KA_TARGET} PRIVATE "${out_dir}")
  endif()
endfunction()
