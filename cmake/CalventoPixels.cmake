# Ready pixels: pictures drawn on every start are compiled in as .pixels files (tools/rawpicture),
# left uncompressed, so that ui/BuiltInPicture uses them as they lie rather than decoding them.
#
# calvento_ready_pixels(<prefix> <name> <picture>) lists <prefix>/art/<name>.pixels, made from a
# picture file or a Qt resource path. calvento_add_ready_pixels(<target>) then compiles every
# listed one into <target> as one resource, so one registration serves every folder.
include_guard(GLOBAL)

function(calvento_ready_pixels prefix name source)
    set_property(GLOBAL APPEND PROPERTY CALVENTO_READY_PIXELS "${prefix}|${name}|${source}")
endfunction()

function(calvento_add_ready_pixels target)
    get_property(listed GLOBAL PROPERTY CALVENTO_READY_PIXELS)
    if(NOT listed)
        return()
    endif()
    add_executable(calvento_rawpicture ${PROJECT_SOURCE_DIR}/tools/rawpicture/rawpicture.cpp)
    target_link_libraries(calvento_rawpicture PRIVATE Qt6::Widgets)

    set(dir ${CMAKE_CURRENT_BINARY_DIR}/pixels)
    set(blocks "")
    set(prefixes "")
    foreach(entry IN LISTS listed)
        string(REPLACE "|" ";" fields "${entry}")
        list(GET fields 0 prefix)
        list(GET fields 1 name)
        list(GET fields 2 source)
        set(output ${dir}/${prefix}/${name}.pixels)
        set(depends calvento_rawpicture)
        if(EXISTS ${source})
            list(APPEND depends ${source})
        endif()
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/${prefix}
            COMMAND calvento_rawpicture ${source} ${output}
            DEPENDS ${depends}
            COMMENT "Writing ${prefix}/${name}.pixels")
        list(APPEND prefixes ${prefix})
        string(APPEND entries_${prefix}
            "    <file alias=\"art/${name}.pixels\" compression-algorithm=\"none\">${output}</file>\n")
    endforeach()
    list(REMOVE_DUPLICATES prefixes)
    foreach(prefix IN LISTS prefixes)
        string(APPEND blocks "<qresource prefix=\"/${prefix}\">\n${entries_${prefix}}</qresource>\n")
    endforeach()

    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/calvento_pixels.qrc)
    file(CONFIGURE OUTPUT ${qrc} CONTENT "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n${blocks}</RCC>\n")
    qt6_add_resources(sources ${qrc})
    set_source_files_properties(${sources} PROPERTIES SKIP_AUTOGEN TRUE)
    target_sources(${target} PRIVATE ${sources})
    target_compile_definitions(${target} PRIVATE CALVENTO_HAVE_READY_PIXELS)
endfunction()
