# SPDX-License-Identifier: MIT
# Runs one libFuzzer target for VELKORA_FUZZ_SECONDS (20 unless set) from its seeds; new inputs
# go to SCRATCH, so the seeds stay as they are. A crash, leak or timeout fails with the end of
# the fuzzer's report and the bytes of the input, which stays in SCRATCH to reproduce it.
#   cmake -DFUZZER=program -DSEEDS=folder -DSCRATCH=folder -P RunFuzzer.cmake
set(Seconds 20)
if(NOT "$ENV{VELKORA_FUZZ_SECONDS}" STREQUAL "")
  set(Seconds "$ENV{VELKORA_FUZZ_SECONDS}")
endif()
# 0 would be libFuzzer's "no limit".
if(NOT Seconds MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "VELKORA_FUZZ_SECONDS is '${Seconds}', not a whole number of seconds above 0")
endif()

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/inputs")
get_filename_component(Name "${FUZZER}" NAME)
message("${Name}: ${Seconds}s from ${SEEDS}")
execute_process(COMMAND "${FUZZER}" "${SCRATCH}/inputs" "${SEEDS}" -max_total_time=${Seconds}
                        -timeout=10 -rss_limit_mb=2048 -max_len=4096 -artifact_prefix=${SCRATCH}/
                        -print_final_stats=1
                RESULT_VARIABLE Status OUTPUT_FILE "${SCRATCH}/log" ERROR_FILE "${SCRATCH}/log")
file(READ "${SCRATCH}/log" Log)

if(Status EQUAL 0)
  string(REGEX MATCHALL "stat::number_of_executed_units: [0-9]+|Done [0-9]+ runs in [^\n]*" Stats
         "${Log}")
  list(JOIN Stats "  " Stats)
  message("${Stats}")
  file(REMOVE_RECURSE "${SCRATCH}")
  return()
endif()

# The report ends the log; the lines of new coverage before it say little.
string(LENGTH "${Log}" Length)
if(Length GREATER 8000)
  math(EXPR Start "${Length} - 8000")
  string(SUBSTRING "${Log}" ${Start} -1 Log)
  string(FIND "${Log}" "\n" LineEnd)
  string(SUBSTRING "${Log}" ${LineEnd} -1 Log)
  set(Log "...${Log}")
endif()
message("${Log}")
file(GLOB Inputs "${SCRATCH}/crash-*" "${SCRATCH}/leak-*" "${SCRATCH}/timeout-*" "${SCRATCH}/oom-*")
foreach(Input IN LISTS Inputs)
  file(SIZE "${Input}" Size)
  file(READ "${Input}" Bytes HEX LIMIT 320)
  string(REGEX REPLACE "(..)" "\\1 " Bytes "${Bytes}")
  message("input ${Input} (${Size} bytes, the first 320 in hex):\n${Bytes}")
endforeach()
message(FATAL_ERROR "${Name} failed (status ${Status})")
