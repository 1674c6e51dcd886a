include_guard(GLOBAL)

# vorpek_resources(name script.rc): an OBJECT library with the script's resources. On Windows the
# platform's resource compiler takes the script; elsewhere vorpek_rc turns it into a C++ source whose
# static initialiser registers the tables with the layer, so linking the library is all it takes.
# The script's headers and embedded files are tracked through the depfile that vorpek_rc writes.
function(vorpek_resources name script)
    get_filename_component(script ${script} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(WIN32)
        add_library(${name} OBJECT ${script})
        return()
    endif()
    get_filename_component(base ${script} NAME_WE)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${base}_resources.cpp)
    add_custom_command(
        OUTPUT ${output}
        COMMAND vorpek_rc -I ${PROJECT_SOURCE_DIR}/win32/include -d ${output}.d -o ${output} ${script}
        DEPENDS vorpek_rc ${script}
        DEPFILE ${output}.d
        COMMENT "Compiling resources ${script}"
        VERBATIM)
    add_library(${name} OBJECT ${output})
    vorpek_warnings(${name})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE win32_headers)
endfunction()
