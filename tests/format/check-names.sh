#!/bin/sh
# Fails when a name breaks the repository's conventions, and lists where: a data member ends in an
# underscore (never an m_ prefix), and a test case is an UpperCamel sentence, as its suite is.
# Usage: check-names.sh SOURCE_ROOT
set -eu
cd "$1"
status=0
if grep -rnE '\bm_[A-Za-z]' --include='*.cpp' --include='*.h' core texts data telemetry api sync app tests bench fuzz tools; then
    echo "Name the members above with a trailing underscore instead of an m_ prefix."
    status=1
fi
if grep -rnE '^(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\( *[A-Za-z0-9_]+, *[a-z_]' --include='*.cpp' tests; then
    echo "Begin the test names above with a capital letter."
    status=1
fi
exit $status
