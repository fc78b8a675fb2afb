# The web build's third-party libraries: built for WebAssembly by scripts/web-libs into one prefix
# (WM_WEB_PREFIX), each given the target name the desktop build finds it under, so the modules
# link the same names on both. What the browser itself provides (GL, fonts, the session bus) is an
# empty target here.
if(NOT WM_WEB_PREFIX OR NOT WM_WEB_GENERATED)
  message(FATAL_ERROR "WM_WEB_PREFIX (the folder scripts/web-libs built the libraries into) and WM_WEB_GENERATED "
                      "(the native build's generated headers) are needed; scripts/web sets them")
endif()
# The table schemas are compiled by the build machine's protoc, of the same version as the library.
find_program(WM_HOST_PROTOC protoc REQUIRED NO_CMAKE_FIND_ROOT_PATH)

function(wm_web_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(lib ${ARG_LIBS})
    list(APPEND libs ${WM_WEB_PREFIX}/lib/${lib})
  endforeach()
  set(includes ${WM_WEB_PREFIX}/include)
  foreach(inc ${ARG_INCLUDES})
    list(APPEND includes ${WM_WEB_PREFIX}/include/${inc})
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}" INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                                           INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}")
endfunction()

wm_web_library(Threads::Threads)
wm_web_library(glm::glm)
wm_web_library(SQLite::SQLite3 LIBS libsqlite3.a)
wm_web_library(protobuf::libprotobuf LIBS libprotobuf.a)
add_executable(protobuf::protoc IMPORTED GLOBAL)
set_target_properties(protobuf::protoc PROPERTIES IMPORTED_LOCATION ${WM_HOST_PROTOC})
wm_web_library(CLI11::CLI11)
wm_web_library(fmt::fmt LIBS libfmt.a)
wm_web_library(tweeny INCLUDES tweeny)
wm_web_library(recastnav INCLUDES recastnavigation LIBS libDetourCrowd.a libDetour.a libRecast.a)
wm_web_library(PkgConfig::SDL2 INCLUDES SDL2 LIBS libSDL2.a)
wm_web_library(PkgConfig::SDL2_MIXER INCLUDES SDL2 LIBS libSDL2_mixer.a)
wm_web_library(PkgConfig::EPOXY)
wm_web_library(PkgConfig::FREETYPE INCLUDES freetype2 LIBS libfreetype.a)
wm_web_library(PkgConfig::HARFBUZZ INCLUDES harfbuzz LIBS libharfbuzz.a)
wm_web_library(PkgConfig::FONTCONFIG)
wm_web_library(PkgConfig::STB INCLUDES stb LIBS libstb.a)
wm_web_library(PkgConfig::SYSTEMD)
