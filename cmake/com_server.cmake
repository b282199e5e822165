find_program(WIDL widl REQUIRED)
find_path(SYSTEM_IDL_DIR oaidl.idl PATHS /usr/include/wine/wine/windows /usr/include/wine/windows REQUIRED)
find_path(STDOLE_DIR stdole2.tlb PATHS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows REQUIRED)

set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
# What a generated header includes for `import "stock_types.idl"`.
file(CONFIGURE OUTPUT ${GENERATED_DIR}/stock_types.h CONTENT "#include \"platform/com/stock_types.h\"\n")

# qv_interfaces(<target> <name>.idl [included files...])
# Compiles an IDL file to <name>.h, <name>.tlb and a static library of its GUIDs.
function(qv_interfaces target idl)
    cmake_path(GET idl STEM name)
    set(stem ${GENERATED_DIR}/${name})
    cmake_path(ABSOLUTE_PATH idl)
    math(EXPR bits "${CMAKE_SIZEOF_VOID_P} * 8")
    set(widl ${WIDL} --win${bits} -L ${STDOLE_DIR}
        -I ${CMAKE_CURRENT_SOURCE_DIR} -I ${PROJECT_SOURCE_DIR}/platform/com -I ${SYSTEM_IDL_DIR})
    add_custom_command(
        OUTPUT ${stem}.h ${stem}.tlb ${stem}_guids.cpp
        COMMAND ${widl} -h -o ${stem}.h ${idl}
        COMMAND ${widl} -t -o ${stem}.tlb ${idl}
        COMMAND ${widl} -u -o ${stem}_guids.cpp ${idl}
        DEPENDS ${idl} ${ARGN} ${PROJECT_SOURCE_DIR}/platform/com/stock_types.idl)
    add_library(${target} STATIC ${stem}_guids.cpp)
    target_include_directories(${target} SYSTEM PUBLIC ${GENERATED_DIR})
endfunction()

# qv_com_server(<target> EXPORTS <def> RESOURCES <rc> EMBEDS <files...> SOURCES <files...> LIBRARIES <targets...>)
# EMBEDS names the files that the resource script takes in, which the build cannot find by itself.
function(qv_com_server target)
    cmake_parse_arguments(PARSE_ARGV 1 server "" "EXPORTS;RESOURCES" "EMBEDS;SOURCES;LIBRARIES")
    if(NOT server_EXPORTS)
        set(server_EXPORTS ${PROJECT_SOURCE_DIR}/forms/foundation/exports.def)
    endif()
    add_library(${target} MODULE ${server_SOURCES} ${server_RESOURCES} ${server_EXPORTS})
    list(TRANSFORM server_EMBEDS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
    set_source_files_properties(${server_RESOURCES} PROPERTIES OBJECT_DEPENDS "${server_EMBEDS}")
    set_target_properties(${target} PROPERTIES PREFIX "")
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE forms_entry_points ${server_LIBRARIES})
    # Hosts ask for the entry points by their plain names, on x86 too.
    target_link_options(${target} PRIVATE LINKER:--kill-at,--enable-stdcall-fixup)
endfunction()
