# SPDX-License-Identifier: MIT
# Copies SOURCE to DESTINATION unless a table is there already: a user's table is never replaced.
if(NOT EXISTS "${DESTINATION}")
  file(COPY_FILE "${SOURCE}" "${DESTINATION}")
endif()
