# Fills the version, release date and web address into a translated man page.
# cmake -DPAGE_IN=<page with @...@> -DPAGE_OUT=<page.1> -DPROJECT_VERSION=... \
#       -DTARVELO_RELEASE_DATE=... -DPROJECT_HOMEPAGE_URL=... -P configure-page.cmake
if(NOT EXISTS "${PAGE_IN}")
  message(FATAL_ERROR "${PAGE_IN} was not written: its translation is not complete")
endif()
configure_file("${PAGE_IN}" "${PAGE_OUT}" @ONLY)
