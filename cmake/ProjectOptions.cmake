# Compiler settings every target of the project shares.
add_library(zorv_options INTERFACE)
target_compile_options(zorv_options INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(zorv_options INTERFACE QT_NO_CAST_FROM_BYTEARRAY)
if(ZORV_WARNINGS_AS_ERRORS)
    target_compile_options(zorv_options INTERFACE -Werror)
endif()
if(ENABLE_SANITIZERS)
    target_compile_options(zorv_options INTERFACE -fsanitize=address,undefined
                                                  -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
    target_link_options(zorv_options INTERFACE -fsanitize=address,undefined)
    # Each program gets the runtime defaults that keep the leak check at exit from crashing
    # (the file says why); libraries do not, as only one definition may reach a program.
    target_sources(zorv_options INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp>)
endif()

# A Qt Test executable run by ctest offscreen, in the C locale, with a timeout so that a
# forgotten modal box fails the run instead of hanging it.
function(zorv_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 60)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test zorv_options)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name} -nocrashhandler)
    set(environment QT_QPA_PLATFORM=offscreen LC_ALL=C QT_FATAL_CRITICALS=1)
    if(WIN32 AND CMAKE_CROSSCOMPILING)
        # Under Wine: a Windows program gets a QT_ variable only when it is set as WINEQT_; and
        # Qt writes the test log to a debugger rather than to standard output unless told
        # otherwise, as Wine's standard output is no Windows console.
        list(APPEND environment WINEQT_QPA_PLATFORM=offscreen WINEQT_FATAL_CRITICALS=1
                                WINEQT_FORCE_STDERR_LOGGING=1)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${environment}")
endfunction()
