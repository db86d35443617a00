// SPDX-License-Identifier: GPL-3.0-or-later
// cairo's, pango's and GObject's functions that month statements call, opened by the first
// statement (pangocairo brings cairo, pango, pango's fontconfig font maps and GObject with it).
// Fontconfig's, which the window links itself, are called through KELVARO_DEFERRED_CALL.
#include "platform/deferred_libraries.h"

#if KELVARO_DEFERRED_LIBRARIES
#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

// Each entry defines a C function under the library's own name and signature, so a caller that
// includes the cairo or pango header and calls it as usual lands here. The first call asks Symbol
// for the real address, keeps it in a static inside that one function, and later calls jump
// straight through it. All entries share a single Pdf handle, and cairo's and GObject's names are
// found through it because dlsym also searches a library's dependencies. A name the library lacks
// therefore ends the program at that function's first call. Only functions with a fixed parameter
// list fit, as the arguments are passed on by name.
KELVARO_DEFERRED(Pdf, cairo_surface_t*, cairo_pdf_surface_create,
                 (const char* path, double width, double height), (path, width, height))
KELVARO_DEFERRED(Pdf, void, cairo_pdf_surface_set_metadata,
                 (cairo_surface_t * surface, cairo_pdf_metadata_t metadata, const char* utf8),
                 (surface, metadata, utf8))
KELVARO_DEFERRED(Pdf, cairo_status_t, cairo_surface_status, (cairo_surface_t * surface), (surface))
KELVARO_DEFERRED(Pdf, cairo_status_t, cairo_status, (cairo_t * cr), (cr))
KELVARO_DEFERRED(Pdf, void, cairo_surface_finish, (cairo_surface_t * surface), (surface))
KELVARO_DEFERRED(Pdf, void, cairo_surface_destroy, (cairo_surface_t * surface), (surface))
KELVARO_DEFERRED(Pdf, const char*, cairo_status_to_string, (cairo_status_t status), (status))
KELVARO_DEFERRED(Pdf, cairo_t*, cairo_create, (cairo_surface_t * target), (target))
KELVARO_DEFERRED(Pdf, void, cairo_destroy, (cairo_t * cr), (cr))
KELVARO_DEFERRED(Pdf, void, cairo_set_source_rgb, (cairo_t * cr, double r, double g, double b),
                 (cr, r, g, b))
KELVARO_DEFERRED(Pdf, void, cairo_set_line_width, (cairo_t * cr, double width), (cr, width))
KELVARO_DEFERRED(Pdf, void, cairo_move_to, (cairo_t * cr, double x, double y), (cr, x, y))
KELVARO_DEFERRED(Pdf, void, cairo_line_to, (cairo_t * cr, double x, double y), (cr, x, y))
KELVARO_DEFERRED(Pdf, void, cairo_stroke, (cairo_t * cr), (cr))
KELVARO_DEFERRED(Pdf, void, cairo_show_page, (cairo_t * cr), (cr))

KELVARO_DEFERRED(Pdf, PangoFontMap*, pango_cairo_font_map_new, (), ())
KELVARO_DEFERRED(Pdf, void, pango_fc_font_map_set_config,
                 (PangoFcFontMap * fontmap, FcConfig* config), (fontmap, config))
KELVARO_DEFERRED(Pdf, PangoContext*, pango_font_map_create_context, (PangoFontMap * fontmap),
                 (fontmap))
KELVARO_DEFERRED(Pdf, void, pango_cairo_update_context, (cairo_t * cr, PangoContext* context),
                 (cr, context))
KELVARO_DEFERRED(Pdf, void, pango_cairo_context_set_resolution,
                 (PangoContext * context, double dpi), (context, dpi))
KELVARO_DEFERRED(Pdf, void, pango_cairo_show_layout, (cairo_t * cr, PangoLayout* layout),
                 (cr, layout))
KELVARO_DEFERRED(Pdf, PangoFontDescription*, pango_font_description_from_string, (const char* text),
                 (text))
KELVARO_DEFERRED(Pdf, void, pango_font_description_free, (PangoFontDescription * description),
                 (description))
KELVARO_DEFERRED(Pdf, PangoLayout*, pango_layout_new, (PangoContext * context), (context))
KELVARO_DEFERRED(Pdf, void, pango_layout_set_text, (PangoLayout * layout, const char* text, int n),
                 (layout, text, n))
KELVARO_DEFERRED(Pdf, void, pango_layout_set_font_description,
                 (PangoLayout * layout, const PangoFontDescription* description),
                 (layout, description))
KELVARO_DEFERRED(Pdf, void, pango_layout_set_width, (PangoLayout * layout, int width),
                 (layout, width))
KELVARO_DEFERRED(Pdf, void, pango_layout_set_ellipsize,
                 (PangoLayout * layout, PangoEllipsizeMode ellipsize), (layout, ellipsize))
KELVARO_DEFERRED(Pdf, void, pango_layout_set_single_paragraph_mode,
                 (PangoLayout * layout, gboolean setting), (layout, setting))
KELVARO_DEFERRED(Pdf, void, pango_layout_set_wrap, (PangoLayout * layout, PangoWrapMode wrap),
                 (layout, wrap))
KELVARO_DEFERRED(Pdf, void, pango_layout_set_alignment,
                 (PangoLayout * layout, PangoAlignment alignment), (layout, alignment))
KELVARO_DEFERRED(Pdf, PangoLayoutLine*, pango_layout_get_line_readonly,
                 (PangoLayout * layout, int line), (layout, line))
KELVARO_DEFERRED(Pdf, int, pango_layout_get_unknown_glyphs_count, (PangoLayout * layout), (layout))
KELVARO_DEFERRED(Pdf, void, pango_layout_get_extents,
                 (PangoLayout * layout, PangoRectangle* ink, PangoRectangle* logical),
                 (layout, ink, logical))
KELVARO_DEFERRED(Pdf, void, pango_layout_get_size, (PangoLayout * layout, int* width, int* height),
                 (layout, width, height))
KELVARO_DEFERRED(Pdf, void, g_object_unref, (gpointer object), (object))
#endif
