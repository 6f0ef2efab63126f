#pragma once

#include "gfx/bitmap.h"

#include <memory>

// What a tile is drawn over with TileObject: its inner size in twips and its surface.
class TileTarget {
public:
    virtual ~TileTarget() = default;
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    virtual mGDI::HDC hdc() const = 0;
};

// A picture repeated over an area.
class cTile {
public:
    cTile();
    virtual ~cTile();

    void TileObject();
    void TileDC(mGDI::HDC destination, int width, int height) const;
    QString FileName() const { return fileName_; }
    void setFileName(const QString& fileName);
    void setPicture(const QImage& picture);
    // The scale the tile's picture is read and drawn at (see mGDI); set before the file name.
    void setScale(int scale) { scale_ = scale; }
    void Initialise(TileTarget* target) { render_ = target; }

protected:
    // Errors of the tile's own calls; nothing is reported by default.
    virtual void ErrorHook(int number, const QString& text);

private:
    bool initialised() const { return render_ != nullptr; }
    void clear();

    QString fileName_;
    std::unique_ptr<cBitmap> bitmap_;
    TileTarget* render_ = nullptr;
    int scale_ = 1;
};
