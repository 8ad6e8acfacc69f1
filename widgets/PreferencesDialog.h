#pragma once

#include <QDialog>

class AdminGate;
class CatalogAccountPage;
class CatalogClient;
class CatalogTokenStore;
class FamilyPolicyPanel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class ViewerProfileEditor;

// The stored preferences in seven tabs (one of them the viewer profiles, one the catalog's address
// and account), written back only on "OK" or "Apply", and the Security tab that sets, changes or
// removes the admin password.
class PreferencesDialog final : public QDialog
{
    Q_OBJECT

public:
    // The gate asks for the current password before it is changed or removed; without one the
    // standard gate prompts.
    // The catalog's page signs in through the window's client and keeps the token in its store;
    // without them it has its own.
    explicit PreferencesDialog(QWidget *parent, AdminGate *gate = nullptr,
                               CatalogClient *catalog = nullptr,
                               CatalogTokenStore *catalogTokens = nullptr);

    void showCatalogPage();

private slots:
    void onOk();
    void onCancel();
    void onApply();
    void onRestoreDefaults();
    void onChangePassword();
    void onRemovePassword();

private:
    void setupUI(CatalogClient *catalog, CatalogTokenStore *catalogTokens);
    void nameWidgets();
    QWidget *setupPlaybackTab();
    QWidget *setupUITab();
    QWidget *setupSegmentsTab();
    QWidget *setupSecurityTab();
    QWidget *setupAdvancedTab();
    void loadSettings();
    // False when the file could not be written; the user has been told.
    bool saveSettings();
    void warnNotSaved();
    // The catalog's address and account; false, with its page shown, for an address refused.
    bool keepCatalogAccount();
    void updatePasswordStatus();

    AdminGate &gate;

    QTabWidget *tabWidget = nullptr;

    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *applyButton = nullptr;
    QPushButton *restoreDefaultsButton = nullptr;

    QSlider *volumeSlider = nullptr;
    QLabel *volumeLabel = nullptr;
    QComboBox *speedComboBox = nullptr;
    QCheckBox *autoPlayCheckBox = nullptr;

    QCheckBox *resumeDialogCheckBox = nullptr;
    QCheckBox *rememberWindowCheckBox = nullptr;
    QComboBox *languageComboBox = nullptr;
    QCheckBox *autoHideControlsCheckBox = nullptr;
    QSpinBox *hideTimeoutSpinBox = nullptr;

    QCheckBox *autoSkipCheckBox = nullptr;
    QCheckBox *skipNotificationsCheckBox = nullptr;
    QComboBox *newCategoryComboBox = nullptr;
    QComboBox *newSeverityComboBox = nullptr;
    QSpinBox *idleMinutesSpinBox = nullptr;

    QLabel *passwordStatusLabel = nullptr;
    QPushButton *changePasswordButton = nullptr;
    QPushButton *removePasswordButton = nullptr;

    QComboBox *repeatModeComboBox = nullptr;
    QCheckBox *autoLoadPlaylistCheckBox = nullptr;

    ViewerProfileEditor *profileEditor = nullptr;
    CatalogAccountPage *catalogPage = nullptr;
    // Only under family protection.
    FamilyPolicyPanel *policyPanel = nullptr;
};
