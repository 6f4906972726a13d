# SPDX-License-Identifier: MIT
# Source with the commands a test needs: when one is not installed the test is skipped (exit 77,
# ctest's SKIP_RETURN_CODE here). scripts/setup.sh installs them all, so CI skips nothing.
for tool in "$@"; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"; exit 77; }
done
