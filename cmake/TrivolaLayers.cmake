# A layer is one static library built from the sources of its folder; it links the layers below it
# for their usage requirements. Units register themselves during static initialisation (QML types,
# test kinds), so executables link every layer they use whole, through trivola_link_layers, or the
# linker would drop a unit that nothing references.
# FOLDER names the folder of the sources when it is not the current one; EXCLUDE_FOLDERS, subfolders of it
# that are layers of their own.
function(trivola_add_layer name)
    cmake_parse_arguments(ARG "" "FOLDER" "PUBLIC_LIBS;PRIVATE_LIBS;LAYERS;EXCLUDE;EXCLUDE_FOLDERS" ${ARGN})
    if(NOT ARG_FOLDER)
        set(ARG_FOLDER ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp ${ARG_FOLDER}/*.h)
    foreach(_excluded IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM _sources ${ARG_FOLDER}/${_excluded})
    endforeach()
    foreach(_excluded IN LISTS ARG_EXCLUDE_FOLDERS)
        list(FILTER _sources EXCLUDE REGEX "^${ARG_FOLDER}/${_excluded}/")
    endforeach()
    if(NOT _sources)
        return()
    endif()
    set(_headers ${_sources})
    list(FILTER _headers INCLUDE REGEX "\\.h$")
    list(FILTER _sources EXCLUDE REGEX "\\.h$")
    add_library(${name} STATIC ${_sources})
    # Each header compiles on its own: the all_verify_interface_header_sets target proves it.
    target_sources(${name} PUBLIC FILE_SET HEADERS BASE_DIRS ${PROJECT_SOURCE_DIR} FILES ${_headers})
    set_target_properties(${name} PROPERTIES VERIFY_INTERFACE_HEADER_SETS ON)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    trivola_layer_uses(${name} ${ARG_LAYERS})
endfunction()

# Declares that the static library `name` builds on the given layers.
function(trivola_layer_uses name)
    target_link_libraries(${name} PUBLIC ${ARGN})
    set_property(TARGET ${name} APPEND PROPERTY TRIVOLA_LOWER_LAYERS ${ARGN})
endfunction()

# Links an executable with the given layers and every layer below them, each archive whole. The
# layers are also linked normally, for their usage requirements and build dependencies; an archive
# already loaded whole contributes nothing more.
function(trivola_link_layers target)
    set(_closure)
    set(_pending ${ARGN})
    while(_pending)
        list(POP_FRONT _pending _layer)
        if(TARGET ${_layer} AND NOT _layer IN_LIST _closure)
            list(APPEND _closure ${_layer})
            get_property(_lower TARGET ${_layer} PROPERTY TRIVOLA_LOWER_LAYERS)
            list(APPEND _pending ${_lower})
        endif()
    endwhile()
    target_link_libraries(${target} PRIVATE ${ARGN})
    set(_archives)
    foreach(_layer IN LISTS _closure)
        list(APPEND _archives "$<TARGET_FILE:${_layer}>")
    endforeach()
    target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${_archives} "LINKER:--no-whole-archive")
endfunction()
