#pragma once

// "GET /": the gallery and workbench page for the controls its address carries.

#include "host/page/preview_query.hpp"
#include "host/preview/gallery_cache.hpp"
#include "host/preview/preview_source.hpp"
#include "host/preview/transport/preview_response.hpp"

namespace tarnwell::host {

// The gallery for one request, with the controls its address carries; 400 for a control that names
// what the preview does not have (a moment that is not a time, a state file it was not given).
// A value the preview cannot take is answered with the workbench itself, its form as it was asked and
// the field marked with the reason.
PreviewResponse galleryResponse(const PreviewSource& source, const GalleryControls& controls);
PreviewResponse galleryResponse(const PreviewSource& source, const AskedControls& asked);

// The same, kept in `cache` while it shows a fixed moment and the files it read are as they were.
PreviewResponse cachedGalleryResponse(const PreviewSource& source, GalleryCache& cache, const QueryParameters& query);

}  // namespace tarnwell::host
