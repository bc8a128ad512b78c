/*
 * Joins the texts into one clipboard string, then shows a notice, worded by whether SDL accepted
 * it, that slides in, fades and drops itself.
 */
#include "platform/ClipboardShare.h"

#include "platform/Overlay.h"
#include "platform/Sdl.h"
#include "stage/Picture.h"
#include "stage/Text.h"

namespace platform {

using stage::Property;

void ClipboardShare::share(const std::vector<std::string>& texts) {
  std::string all;
  // The break depends on what is gathered so far, so an empty first text adds no blank line.
  for (const std::string& text : texts) all += (all.empty() ? "" : "\n") + text;
  showNotice(SDL_SetClipboardText(all.c_str()) == 0 ? "Copied! Paste it to share." : "Sorry, that was not copied.");
}

void ClipboardShare::showNotice(const std::string& words) {
  // A share made while the last notice still shows replaces it rather than stacking another on
  // top.
  if (notice_) notice_->drop();
  stage::Node& notice = addOverlay(Overlay::notice, "shareNotice").letPointerPass().moveTo({400, 520});
  notice_ = &notice;
  const stage::Point middle = notice.add<stage::Picture>("platform/notice").info().point("words");
  notice.add<stage::Text>(words, stage::TextStyle{}, middle);

  stage::Tweens& tweens = stage::current().tweens();
  tweens.start(notice, {.property = Property::y, .to = 432, .seconds = 0.35F, .easing = stage::ease::backOut});
  // Dropped once faded, about 2.4 + 0.4 = 2.8 seconds after it appears.
  tweens.start(notice, {.property = Property::alpha, .to = 0, .seconds = 0.4F, .delay = 2.4F, .onComplete = [&notice] {
                          notice.drop();
                        }});
}

}  // namespace platform
