#pragma once

#include "components/BaseView.h"

namespace brisko {

class BitmapImage;
class Button;
class WordStamps;

/// A full-screen announcement: a band slides in, and four words are stamped on it one after the other. Its two buttons
/// work from the start, and both hide it.
class WordBanner : public BaseView {
public:
    /// The art folder, such as "raidAssets/encounter", holds `band.png` (640 × 240) and `word1.png` to `word4.png`
    /// (144 × 144).
    WordBanner(const QString& artFolder, const QString& stayCaption, const QString& nextCaption)
        : artFolder_(artFolder), stayCaption_(stayCaption), nextCaption_(nextCaption) {}

    /// There is nothing to release.
    void clear() {}

    Button* stayBT = nullptr;
    Button* nextBT = nullptr;

protected:
    void createChildren() override;

    /// Stops the sequence, hides the words and takes the band off the screen.
    void rewind();
    /// Runs the sequence, whether or not the banner is visible.
    void stampWords();

    virtual void onStay() { setVisible(false); }
    virtual void onNext() { setVisible(false); }

private:
    QString artFolder_;
    QString stayCaption_;
    QString nextCaption_;
    BitmapImage* wordbg = nullptr;
    WordStamps* words = nullptr;
};

} // namespace brisko
