# SPDX-License-Identifier: GPL-3.0-or-later
# What makes a build cheap: ccache shared by every clone of the project, and the fastest linker
# the system has. Neither changes what is built.
include_guard(GLOBAL)

if(CALVENTO_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(CALVENTO_CCACHE_PROGRAM ccache)
    if(CALVENTO_CCACHE_PROGRAM)
        # ccache 4.7 takes its settings from the environment only. Paths under the clone are
        # hashed relative to it and the build folder is left out of the hash, so a fresh clone
        # in another folder hits what an earlier one compiled. Precompiled headers need the
        # sloppiness: their macros and file times differ between clones. Qt's test folders,
        # defined per folder, are undefined again for every test (tests/support). The inode
        # cache spares hashing a 200 MB precompiled header again for every file that uses it.
        set(CMAKE_CXX_COMPILER_LAUNCHER
            env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
                "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
                "CCACHE_IGNOREOPTIONS=-DQT_TESTCASE_BUILDDIR=* -DQT_TESTCASE_SOURCEDIR=*"
                CCACHE_INODECACHE=1
                ${CALVENTO_CCACHE_PROGRAM})
    endif()
endif()

# mold links the test programs in a fraction of the time ld.bfd takes.
find_program(CALVENTO_MOLD mold)
if(CALVENTO_MOLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
   AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12.1)
    add_link_options(-fuse-ld=mold)
elseif(CALVENTO_MOLD AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_link_options(-fuse-ld=mold)
endif()

# calvento_precompile(<target> <headers...>): Qt's headers, parsed once per target instead of
# once per file.
function(calvento_precompile target)
    if(CALVENTO_PCH)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()
