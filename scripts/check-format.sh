#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the tree's .clang-format, so one style holds across the tree.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run -Werror
