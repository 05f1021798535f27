/*
 * A plain value for QML whose stored fields can be filled by column name, as Registro does. IMGSIT
 * is the one derived property: it has no setter and is worked out from SITMSG on each read.
 */
#pragma once
// An internal message (F599MSG) with the sender's name and its list texts.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct Mensagem {
    Q_GADGET
    QML_VALUE_TYPE(mensagem)
    Q_PROPERTY(int CODINT MEMBER CODINT)
    Q_PROPERTY(int CODEMP MEMBER CODEMP)
    Q_PROPERTY(int USUREM MEMBER USUREM)
    Q_PROPERTY(QString TITMSG MEMBER TITMSG)
    Q_PROPERTY(QString DESMSG MEMBER DESMSG)
    Q_PROPERTY(QString DATMSG MEMBER DATMSG)
    Q_PROPERTY(QString SITMSG MEMBER SITMSG)
    Q_PROPERTY(QString ENVMSG MEMBER ENVMSG)
    Q_PROPERTY(QString NOMUSU MEMBER NOMUSU)
    Q_PROPERTY(QString LSTINF MEMBER LSTINF)
    Q_PROPERTY(QString LSTMSG MEMBER LSTMSG)
    Q_PROPERTY(QString IMGSIT READ IMGSIT)
public:
    int CODINT = 0;
    int CODEMP = 0;
    int USUREM = 0;
    QString TITMSG;
    QString DESMSG;
    QString DATMSG;
    QString SITMSG;
    QString ENVMSG;
    QString NOMUSU;
    QString LSTINF;
    QString LSTMSG;

    QString IMGSIT() const {
        // Exactly "L" gives msgLida.png. Another letter, a lower-case "l" or a null SITMSG falls
        // to novaMsg.png, so a fresh record shows that one.
        return SITMSG == QLatin1String("L") ? QStringLiteral("assets/icons/msgLida.png")
                                            : QStringLiteral("assets/icons/novaMsg.png");
    }
};
Q_DECLARE_METATYPE(Mensagem)
