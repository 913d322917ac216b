# Third-party libraries, all from Debian's packages (scripts/packages.txt).
find_package(SDL2 REQUIRED CONFIG)
find_package(OpenAL REQUIRED)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED)
find_package(glm REQUIRED CONFIG)
find_package(Bullet REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json REQUIRED CONFIG)
find_package(GTest REQUIRED CONFIG)
find_package(benchmark REQUIRED CONFIG)
find_package(Threads REQUIRED)
find_package(assimp REQUIRED CONFIG)
find_package(PkgConfig REQUIRED)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# The image decoder (engine/net) takes stb_image from the static archive: the shared libstb would be mapped and
# bound at every start for a decoder most runs never call. libcurbside.so keeps the archive's symbols to itself
# (src/CMakeLists.txt), so the window module's own stb (the screenshot writer) stays apart from it.
find_library(CURBSIDE_STB_ARCHIVE NAMES libstb.a PATHS ${STB_LIBDIR} NO_DEFAULT_PATH REQUIRED)
add_library(curbside_stb_image INTERFACE)
target_include_directories(curbside_stb_image SYSTEM INTERFACE ${STB_INCLUDE_DIRS})
target_link_libraries(curbside_stb_image INTERFACE ${CURBSIDE_STB_ARCHIVE})

# Debian's FindBullet gives variables only; wrap them in one target.
add_library(curbside_bullet INTERFACE)
target_include_directories(curbside_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(curbside_bullet INTERFACE ${BULLET_LIBRARIES})

# OMPL's config gives variables only; wrap them in one target. Its headers carry Boost and Eigen along. Its list of
# libraries names Boost's development links, which Debian installs only with each Boost -dev package; the OMPL
# library alone is enough, as it brings its own Boost libraries at run time.
find_package(ompl CONFIG REQUIRED)
find_library(CURBSIDE_OMPL_LIBRARY NAMES ompl PATHS ${OMPL_LIBRARY_DIRS} REQUIRED)
add_library(curbside_ompl INTERFACE)
target_include_directories(curbside_ompl SYSTEM INTERFACE ${OMPL_INCLUDE_DIRS})
target_link_libraries(curbside_ompl INTERFACE ${CURBSIDE_OMPL_LIBRARY})
