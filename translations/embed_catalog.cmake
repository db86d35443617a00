# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the bytes of the catalogue QM as a C++ array (the English plural forms built into the
# core): cmake -DQM=… -DOUT=… -P embed_catalog.cmake
file(READ ${QM} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
get_filename_component(name ${QM} NAME)
file(WRITE ${OUT}.part "// Made from ${name} by translations/embed_catalog.cmake.
#include <cstddef>
extern const unsigned char kelvaro_english_qm[];
extern const size_t kelvaro_english_qm_size;
const unsigned char kelvaro_english_qm[] = {
${bytes}};
const size_t kelvaro_english_qm_size = sizeof kelvaro_english_qm;
")
file(RENAME ${OUT}.part ${OUT})
