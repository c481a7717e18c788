# SPDX-License-Identifier: MIT
# The one version: project(VERSION) in the top-level CMakeLists.txt. Both programs print it
# through the generated header, and the package is named after it.

configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in
               ${PROJECT_BINARY_DIR}/generated/vantorel/version.h @ONLY)
add_library(vantorel_version INTERFACE)
target_include_directories(vantorel_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
