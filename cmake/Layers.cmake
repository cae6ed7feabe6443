# One precompiled header of standard headers serves every target.
add_library(precompiled OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <charconv> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <sstream> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

function(trundle_configure target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC fmt::fmt)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# trundle_library(name FOLDERS folder... [PUBLIC library...] [PRIVATE library...])
# A library of every source below the folders, except a program's Main.cpp.
function(trundle_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    if(NOT sources)
        set(sources ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    trundle_configure(${name})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# trundle_program(name SOURCES file... [LINK library...] [WHOLE library...])
# Templates name components by text, so nothing refers to most of them: the WHOLE libraries are linked with every
# component that they define.
function(trundle_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK;WHOLE" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    trundle_configure(${name})
    foreach(library IN LISTS ARG_WHOLE)
        target_sources(${name} PRIVATE $<TARGET_OBJECTS:${library}>)
    endforeach()
    target_link_libraries(${name} PRIVATE ${ARG_LINK} ${ARG_WHOLE})
endfunction()

# The libraries whose components make up the game.
set(TRUNDLE_GAME engine corv foundation serverlink gamestate itemviews run town title raid standin_sdk app)
