# SPDX-License-Identifier: MIT
# cmake -P script: a manual page made by help2man from a built program's --help and --version,
# with the hand-written sections of an include file, compressed as Debian installs it.
#   -DHELP2MAN=… -DGZIP=… -DPROGRAM=<built program> -DINCLUDE=<.h2m> -DOUTPUT=<page.1.gz>

# The program is run by its bare name so that its usage line names it as a user types it.
get_filename_component(program_dir ${PROGRAM} DIRECTORY)
get_filename_component(program_name ${PROGRAM} NAME)
set(ENV{PATH} "${program_dir}:$ENV{PATH}")
execute_process(
    COMMAND ${HELP2MAN} --no-info --no-discard-stderr --include=${INCLUDE} ${program_name}
    OUTPUT_VARIABLE page
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "help2man ${program_name}: ${status}")
endif()

# CLI11 writes "-h,--help" without a space, and a 27-character option name with its value
# leaves one space before the help text; help2man wants two to tell them apart.
string(REPLACE "\\fB\\-h\\fR,\\-\\-help" "\\fB\\-h\\fR, \\fB\\-\\-help\\fR" page "${page}")
string(REGEX REPLACE "\\.HP\n(\\\\fB[^\n]*\\\\fR [A-Z]+) ([^\n]*)" ".TP\n\\1\n\\2" page "${page}")

string(REGEX REPLACE "\\.gz$" "" plain ${OUTPUT})
file(WRITE ${plain} "${page}")
execute_process(COMMAND ${GZIP} -9nf ${plain} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${plain}: ${status}")
endif()
