// SPDX-License-Identifier: GPL-3.0-or-later
// libzip's and libcrypto's functions that backups call, opened by the first backup.
#include "platform/deferred_libraries.h"

#if KELVARO_DEFERRED_LIBRARIES
#include <openssl/evp.h>
#include <zip.h>

// Forwards calls to two libraries that are opened independently: the Zip and Crypto entries use
// different handles, each with its own once flag. Listing or extracting an archive thus leaves
// libcrypto unopened until the first EVP call. Every argument goes through unchanged, including
// callbacks, their state pointers and free functions, so ownership of archives, sources and digest
// contexts follows the libraries' own rules. Addresses are resolved one function at a time, so an
// early zip_open that works does not prove that a later entry will be found. The last argument
// list of an entry must keep the order of its parameters, since it becomes the real call.
KELVARO_DEFERRED(Zip, zip_t*, zip_open, (const char* path, int flags, int* error),
                 (path, flags, error))
KELVARO_DEFERRED(Zip, int, zip_close, (zip_t * archive), (archive))
KELVARO_DEFERRED(Zip, void, zip_discard, (zip_t * archive), (archive))
KELVARO_DEFERRED(Zip, const char*, zip_strerror, (zip_t * archive), (archive))
KELVARO_DEFERRED(Zip, void, zip_error_init_with_code, (zip_error_t * error, int code),
                 (error, code))
KELVARO_DEFERRED(Zip, void, zip_error_fini, (zip_error_t * error), (error))
KELVARO_DEFERRED(Zip, const char*, zip_error_strerror, (zip_error_t * error), (error))
KELVARO_DEFERRED(Zip, zip_int64_t, zip_get_num_entries, (zip_t * archive, zip_flags_t flags),
                 (archive, flags))
KELVARO_DEFERRED(Zip, const char*, zip_get_name,
                 (zip_t * archive, zip_uint64_t index, zip_flags_t flags), (archive, index, flags))
KELVARO_DEFERRED(Zip, void, zip_stat_init, (zip_stat_t * stat), (stat))
KELVARO_DEFERRED(Zip, int, zip_stat,
                 (zip_t * archive, const char* name, zip_flags_t flags, zip_stat_t* stat),
                 (archive, name, flags, stat))
KELVARO_DEFERRED(Zip, int, zip_stat_index,
                 (zip_t * archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* stat),
                 (archive, index, flags, stat))
KELVARO_DEFERRED(Zip, zip_file_t*, zip_fopen,
                 (zip_t * archive, const char* name, zip_flags_t flags), (archive, name, flags))
KELVARO_DEFERRED(Zip, zip_file_t*, zip_fopen_index,
                 (zip_t * archive, zip_uint64_t index, zip_flags_t flags), (archive, index, flags))
KELVARO_DEFERRED(Zip, zip_int64_t, zip_fread, (zip_file_t * file, void* buffer, zip_uint64_t n),
                 (file, buffer, n))
KELVARO_DEFERRED(Zip, int, zip_fclose, (zip_file_t * file), (file))
KELVARO_DEFERRED(Zip, zip_source_t*, zip_source_buffer,
                 (zip_t * archive, const void* data, zip_uint64_t size, int freep),
                 (archive, data, size, freep))
KELVARO_DEFERRED(Zip, zip_source_t*, zip_source_file,
                 (zip_t * archive, const char* path, zip_uint64_t start, zip_int64_t length),
                 (archive, path, start, length))
KELVARO_DEFERRED(Zip, void, zip_source_free, (zip_source_t * source), (source))
KELVARO_DEFERRED(Zip, zip_int64_t, zip_file_add,
                 (zip_t * archive, const char* name, zip_source_t* source, zip_flags_t flags),
                 (archive, name, source, flags))
KELVARO_DEFERRED(Zip, int, zip_set_file_compression,
                 (zip_t * archive, zip_uint64_t index, zip_int32_t method, zip_uint32_t level),
                 (archive, index, method, level))
KELVARO_DEFERRED(Zip, int, zip_register_progress_callback_with_state,
                 (zip_t * archive, double precision, zip_progress_callback callback,
                  void (*free_state)(void*), void* state),
                 (archive, precision, callback, free_state, state))
KELVARO_DEFERRED(Zip, int, zip_register_cancel_callback_with_state,
                 (zip_t * archive, zip_cancel_callback callback, void (*free_state)(void*),
                  void* state),
                 (archive, callback, free_state, state))

KELVARO_DEFERRED(Crypto, EVP_MD_CTX*, EVP_MD_CTX_new, (void), ())
KELVARO_DEFERRED(Crypto, void, EVP_MD_CTX_free, (EVP_MD_CTX * context), (context))
KELVARO_DEFERRED(Crypto, const EVP_MD*, EVP_sha256, (void), ())
KELVARO_DEFERRED(Crypto, int, EVP_DigestInit_ex,
                 (EVP_MD_CTX * context, const EVP_MD* type, ENGINE* engine),
                 (context, type, engine))
KELVARO_DEFERRED(Crypto, int, EVP_DigestUpdate, (EVP_MD_CTX * context, const void* data, size_t n),
                 (context, data, n))
KELVARO_DEFERRED(Crypto, int, EVP_DigestFinal_ex,
                 (EVP_MD_CTX * context, unsigned char* digest, unsigned int* size),
                 (context, digest, size))
#endif
