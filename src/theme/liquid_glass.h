#pragma once

#include "theme_choice.h"

#include <QColor>
#include <QObject>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace moravel {

// The palette of the frosted-glass look: the only place that knows colour
// values. Every role has a light and a dark value; what QML reads is the
// mix of the two at `darkness`, which follows the theme chosen over 200 ms
// so that a theme change fades instead of jumping. One instance, made with
// the application root before QML is loaded, is the QML singleton.
class LiquidGlass : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The theme chosen, at once; the colours reach it over the fade.
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)
    // 0 = light, 1 = dark; in between while a theme change animates.
    Q_PROPERTY(qreal darkness READ darkness NOTIFY paletteChanged)

    Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY paletteChanged)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY paletteChanged)
    Q_PROPERTY(QColor textTertiary READ textTertiary NOTIFY paletteChanged)
    Q_PROPERTY(QColor border READ border NOTIFY paletteChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY paletteChanged)
    Q_PROPERTY(QColor surfaceHover READ surfaceHover NOTIFY paletteChanged)
    Q_PROPERTY(QColor highlight READ highlight NOTIFY paletteChanged)
    // The empty part of a bar drawn on a card or panel: darker than any
    // fill it lies on, so that a bar at 0 still shows its length.
    Q_PROPERTY(QColor track READ track NOTIFY paletteChanged)
    Q_PROPERTY(QColor background READ background NOTIFY paletteChanged)
    Q_PROPERTY(QColor popupBackground READ popupBackground NOTIFY paletteChanged)
    // Fill of a glass panel when no colour is given: near-white card, or the dark surface.
    Q_PROPERTY(QColor panelFill READ panelFill NOTIFY paletteChanged)
    // The transient message bar when it is not an error.
    Q_PROPERTY(QColor messageBackground READ messageBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor messageText READ messageText NOTIFY paletteChanged)

    // The window's radial gradient: centre colour at (centerX, centerY) as
    // fractions of the box, outer colour from `radiusFactor` × shorter side on.
    Q_PROPERTY(QColor gradientCenter READ gradientCenter NOTIFY paletteChanged)
    Q_PROPERTY(QColor gradientOuter READ background NOTIFY paletteChanged)
    Q_PROPERTY(qreal gradientCenterX READ gradientCenterX CONSTANT)
    Q_PROPERTY(qreal gradientCenterY READ gradientCenterY CONSTANT)
    Q_PROPERTY(qreal gradientRadiusFactor READ gradientRadiusFactor CONSTANT)

    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor accentGreen READ accentGreen CONSTANT)
    Q_PROPERTY(QColor accentRed READ accentRed CONSTANT)
    Q_PROPERTY(QColor onAccent READ onAccent CONSTANT)
    Q_PROPERTY(QColor lightShadow READ lightShadow CONSTANT)

public:
    // Starts in the theme chosen: the first frame is drawn in it, not faded to.
    explicit LiquidGlass(const ThemeChoice &theme, QObject *parent = nullptr);
    ~LiquidGlass() override;
    static LiquidGlass *create(QQmlEngine *, QJSEngine *); // the instance made with the root
    static void setInstance(LiquidGlass *palette);

    bool isDark() const { return m_theme.isDark(); }
    // The choice has changed: the colours fade toward it.
    void followTheme();
    qreal darkness() const { return m_darkness; }

    QColor textPrimary() const;
    QColor textSecondary() const;
    QColor textTertiary() const;
    QColor border() const;
    QColor surface() const;
    QColor surfaceHover() const;
    QColor highlight() const;
    QColor track() const;
    QColor background() const;
    QColor popupBackground() const;
    QColor panelFill() const;
    QColor messageBackground() const;
    QColor messageText() const;
    QColor gradientCenter() const;
    static qreal gradientCenterX() { return 0.35; }
    static qreal gradientCenterY() { return 0.10; }
    static qreal gradientRadiusFactor() { return 1.4; }

    static QColor accent();
    static QColor accentGreen();
    static QColor accentRed();
    static QColor onAccent();
    static QColor lightShadow();

    // `color` with its alpha replaced by `opacity` (0..1), as the layouts
    // state their tints ("accent at 0.15").
    Q_INVOKABLE static QColor alpha(const QColor &color, qreal opacity);
    // Straight interpolation of every channel, alpha included.
    static QColor mix(const QColor &from, const QColor &to, qreal t);

    static constexpr int kThemeAnimationMs = 200;

signals:
    void darkChanged();
    void paletteChanged();

private:
    QColor pick(const QColor &light, const QColor &dark) const { return mix(light, dark, m_darkness); }
    void setDarkness(qreal darkness);

    const ThemeChoice &m_theme;
    qreal m_darkness;
    QVariantAnimation m_animation;
};

} // namespace moravel
