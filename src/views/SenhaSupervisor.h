#pragma once
// The supervisor's release code: from an order number, a salesperson of any company and the
// order date it derives the code the salesperson types on the order header. It only collects
// the three values and shows the result; the derivation belongs to the order store.
#include "models/Generico.h"
#include "views/Tela.h"

#include <QVariantMap>

class PedidoController;

class SenhaSupervisor : public Tela {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString codPdf READ codPdf WRITE setCodPdf NOTIFY alterado)
    Q_PROPERTY(QString codVen READ codVen WRITE setCodVen NOTIFY alterado)
    Q_PROPERTY(QString datPdf READ datPdf WRITE setDatPdf NOTIFY alterado)
    Q_PROPERTY(QString senPdf READ senPdf NOTIFY alterado)
    Q_PROPERTY(QString searchCOD READ searchCOD WRITE setSearchCOD NOTIFY alterado)
    Q_PROPERTY(QString searchNOM READ searchNOM WRITE setSearchNOM NOTIFY alterado)
    Q_PROPERTY(QVariantMap cores READ cores NOTIFY alterado)
    Q_PROPERTY(QVariantList vendedores READ vendedores NOTIFY vendedoresChanged)
public:
    SenhaSupervisor(Navigator& nav, const QVariant& dados, QObject* parent = nullptr);

    void inicializa() override;

    Q_INVOKABLE void calloutbuttonVendedor_openHandler();
    Q_INVOKABLE void btListar_clickHandler();
    Q_INVOKABLE void spinnerVendedor_clickHandler(int indice);
    Q_INVOKABLE void btSenha_clickHandler();
    Q_INVOKABLE void btVoltar_clickHandler();

    QString codPdf() const { return m_codPdf; }
    void setCodPdf(const QString& t) {
        m_codPdf = t;
        emit alterado();
    }
    QString codVen() const { return m_codVen; }
    void setCodVen(const QString& t) {
        m_codVen = t;
        emit alterado();
    }
    QString datPdf() const { return m_datPdf; }
    void setDatPdf(const QString& t) {
        m_datPdf = t;
        emit alterado();
    }
    QString senPdf() const { return m_senPdf; }
    QString searchCOD() const { return m_searchCOD; }
    void setSearchCOD(const QString& t) {
        m_searchCOD = t;
        emit alterado();
    }
    QString searchNOM() const { return m_searchNOM; }
    void setSearchNOM(const QString& t) {
        m_searchNOM = t;
        emit alterado();
    }
    QVariantMap cores() const { return m_cores; }
    QString cor(const QString& campo) const { return m_cores.value(campo).toString(); }
    QVariantList vendedores() const;

    // "5/3/2024" as "05/03/2024"; the text unchanged when it is not day/month/year in digits.
    static QString normalizaData(const QString& texto);

signals:
    void alterado();
    void vendedoresChanged();

private:
    PedidoController* m_ctrl;
    Generico m_genericoVo;
    QString m_codPdf, m_codVen, m_datPdf, m_senPdf, m_searchCOD, m_searchNOM;
    QVariantMap m_cores;
};
