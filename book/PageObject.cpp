/*
 * Shows one page: a preloader as large as the sheet stands in until the picture, or a blank cream
 * sheet, takes over. loadContent() queues completeHandler() on the clock, which checks the path,
 * reads the image, drops the preloader and then emits PAGE_LOADED, whether or not there is a
 * picture.
 */
#include "book/PageObject.h"

#include <filesystem>

#include "stage/Shapes.h"
#include "stage/Stage.h"

namespace book {

using namespace stage;

namespace {

/// Pictures are found from the app's folder, and a page list may not lead out of it.
bool staysInTheAppFolder(const std::string& src) {
  // Folding the dots first leaves a leading `..` just where the path climbs out: `a/../b` becomes
  // `b` and passes, `a/../../b` becomes `../b` and is refused.
  const std::filesystem::path path = std::filesystem::path(src).lexically_normal();
  return !path.is_absolute() && !path.has_root_name() && (path.empty() || *path.begin() != "..");
}

// The margins push outwards from a page centred on y = 0: a height of 400 with margins of 10 above
// and 20 below gives y = -210 and a height of 430.
Rect sheetOf(const PageList& list, const PageEntry& page) {
  return {0, -list.pageHeight / 2 - page.marginTop, list.pageWidth + page.marginLeft + page.marginRight,
          list.pageHeight + page.marginTop + page.marginBottom};
}

}  // namespace

PageObject::PageObject(const PageList& list, int index)
    : Node("page" + std::to_string(index)),
      index(index),
      sheet(sheetOf(list, list.pages.at(index))),
      entry_(list.pages.at(index)),
      preloader(add<GUILoader>(sheet.width, sheet.height)) {
  letPointerPass();
}

void PageObject::loadContent() {
  current().clock().later(*this, [this] { completeHandler(); });
}

void PageObject::completeHandler() {
  const Services& services = current().services();
  const bool inside = staysInTheAppFolder(entry_.src);
  if (!inside) {
    services.device.warn("The picture of page " + std::to_string(index + 1) + ", " + entry_.src +
                         ", lies outside the app's folder; the page stays blank");
  }
  const auto image = entry_.src.empty() || !inside ? nullptr : services.files.readImage(entry_.src);
  // An unstretched picture may not cover the sheet, so cream lies beneath it.
  if (!image || !entry_.resize) add<Fill>(Rect{0, 0, sheet.width, sheet.height}, palette::cream);
  if (image) {
    auto& picture = add<Bitmap>(image);
    if (entry_.resize) {
      picture.scaleX = sheet.width / static_cast<float>(image->width());
      picture.scaleY = sheet.height / static_cast<float>(image->height());
    }
  }
  preloader.drop();
  events.emit({PageEvent::PAGE_LOADED, index});
}

}  // namespace book
