-- Message users of company 1 (cost centres 10 and 20) and 2, and the messages the server sent.
INSERT INTO F599MSU (CODUSU, CODEMP, NOMUSU, CODCCU, CODSUP) VALUES (15, 1, 'MARIA', 10, 7);
INSERT INTO F599MSU (CODUSU, CODEMP, NOMUSU, CODCCU, CODSUP) VALUES (16, 1, 'JOAO', 10, 7);
INSERT INTO F599MSU (CODUSU, CODEMP, NOMUSU, CODCCU, CODSUP) VALUES (17, 1, 'ANA', 10, 7);
INSERT INTO F599MSU (CODUSU, CODEMP, NOMUSU, CODCCU, CODSUP) VALUES (18, 1, 'PEDRO', 20, 7);
INSERT INTO F599MSU (CODUSU, CODEMP, NOMUSU, CODCCU, CODSUP) VALUES (0, 1, 'SISTEMA', 10, 0);
INSERT INTO F599MSU (CODUSU, CODEMP, NOMUSU, CODCCU, CODSUP) VALUES (19, 2, 'OUTRA EMPRESA', 10, 0);

-- Received (R): unread, read, from a sender without a user row, and one with an empty date.
INSERT INTO F599MSG (CODINT, CODEMP, USUREM, TITMSG, DESMSG, DATMSG, SITMSG, ENVMSG) VALUES
  (500, 1, 16, 'Meta de março', 'Vinte caracteres ok.', '2024-03-01', 'N', 'R'),
  (498, 1, 17, 'Visita', 'Passar no cliente 101 antes das dez, levar a tabela nova de preços, conferir o estoque e a validade.', '2024-03-05', 'L', 'R'),
  (499, 1, 99, 'Sem remetente', 'Texto', '2024-03-06', 'N', 'R'),
  (497, 1, 16, 'Sem data', 'Texto', '', 'N', 'R');
-- Sent by MARIA and returned by the server (E), and one of another company.
INSERT INTO F599MSG (CODINT, CODEMP, USUREM, TITMSG, DESMSG, DATMSG, SITMSG, ENVMSG) VALUES
  (400, 1, 15, 'Pedido urgente', 'Confirmar entrega', '2024-02-28', 'L', 'E'),
  (700, 2, 19, 'Outra', 'Outra', '2024-03-01', 'N', 'R');
INSERT INTO F599MDT (CODUSU, CODEMP, CODINT) VALUES (17, 1, 400);
INSERT INTO F599MDT (CODUSU, CODEMP, CODINT) VALUES (16, 1, 400);
INSERT INTO F599MDT (CODUSU, CODEMP, CODINT) VALUES (55, 1, 400); -- no user row
INSERT INTO F599MDT (CODUSU, CODEMP, CODINT) VALUES (15, 1, 500);
