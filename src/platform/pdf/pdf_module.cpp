// The PDF writer as a module the program loads when a PDF is asked for.
#include "platform/pdf/paper_setting.hpp"
#include "platform/pdf/pdf_pages.hpp"
#include "platform/pdf_module.hpp"

extern "C" const teeward::platform::PdfModule teeward_pdf_module{
    teeward::platform::pdf_module_interface, TEEWARD_VERSION, &teeward::platform::system_paper,
    &teeward::platform::draw_pdf};
